0000000000006540 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    6540:	test   %esi,%esi
    6542:	jle    6590 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    6544:	push   %r13
    6546:	mov    $0x80000000,%r13d
    654c:	push   %r12
    654e:	mov    %esi,%r12d
    6551:	push   %rbp
    6552:	xor    %ebp,%ebp
    6554:	push   %rbx
    6555:	mov    %rdi,%rbx
    6558:	sub    $0x8,%rsp
    655c:	nopl   0x0(%rax)
    6560:	mov    (%rbx),%edx
    6562:	test   %edx,%edx
    6564:	jne    6588 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    6566:	mov    %edx,%eax
    6568:	lock cmpxchg %r13d,(%rbx)
    656d:	jne    6560 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    656f:	xchg   %edx,(%rbx)
    6571:	add    $0x1,%ebp
    6574:	cmp    %ebp,%r12d
    6577:	jne    6560 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    6579:	add    $0x8,%rsp
    657d:	pop    %rbx
    657e:	pop    %rbp
    657f:	pop    %r12
    6581:	pop    %r13
    6583:	ret
    6584:	nopl   0x0(%rax)
    6588:	call   5320 <sched_yield@plt>
    658d:	jmp    6560 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    658f:	nop
    6590:	ret
    6591:	data16 cs nopw 0x0(%rax,%rax,1)
    659c:	nopl   0x0(%rax)

00000000000065a0 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    65a0:	xor    %eax,%eax
    65a2:	test   %esi,%esi
    65a4:	jle    65bf <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    65a6:	cs nopw 0x0(%rax,%rax,1)
    65b0:	lock addl $0x1,(%rdi)
    65b4:	lock subl $0x1,(%rdi)
    65b8:	add    $0x1,%eax
    65bb:	cmp    %eax,%esi
    65bd:	jne    65b0 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    65bf:	ret

00000000000065c0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    65c0:	test   %esi,%esi
    65c2:	jle    6600 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    65c4:	push   %r12
    65c6:	mov    %esi,%r12d
    65c9:	push   %rbp
    65ca:	xor    %ebp,%ebp
    65cc:	push   %rbx
    65cd:	mov    %rdi,%rbx
    65d0:	mov    (%rbx),%eax
    65d2:	test   %eax,%eax
    65d4:	js     65f0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    65d6:	lea    0x1(%rax),%edx
    65d9:	lock cmpxchg %edx,(%rbx)
    65dd:	jne    65d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    65df:	lock subl $0x1,(%rbx)
    65e3:	add    $0x1,%ebp
    65e6:	cmp    %ebp,%r12d
    65e9:	jne    65d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    65eb:	pop    %rbx
    65ec:	pop    %rbp
    65ed:	pop    %r12
    65ef:	ret
    65f0:	call   5320 <sched_yield@plt>
    65f5:	jmp    65d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    65f7:	nopw   0x0(%rax,%rax,1)
    6600:	ret
    6601:	data16 cs nopw 0x0(%rax,%rax,1)
    660c:	nopl   0x0(%rax)

0000000000006610 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    6610:	xor    %eax,%eax
    6612:	test   %esi,%esi
    6614:	jle    662f <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    6616:	cs nopw 0x0(%rax,%rax,1)
    6620:	lock addl $0x1,(%rdi)
    6624:	lock subl $0x1,(%rdi)
    6628:	add    $0x1,%eax
    662b:	cmp    %eax,%esi
    662d:	jne    6620 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    662f:	ret

