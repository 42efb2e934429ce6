00000000000065d0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    65d0:	test   %esi,%esi
    65d2:	jle    6620 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    65d4:	push   %r13
    65d6:	mov    $0x80000000,%r13d
    65dc:	push   %r12
    65de:	mov    %esi,%r12d
    65e1:	push   %rbp
    65e2:	xor    %ebp,%ebp
    65e4:	push   %rbx
    65e5:	mov    %rdi,%rbx
    65e8:	sub    $0x8,%rsp
    65ec:	nopl   0x0(%rax)
    65f0:	mov    (%rbx),%edx
    65f2:	test   %edx,%edx
    65f4:	jne    6618 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    65f6:	mov    %edx,%eax
    65f8:	lock cmpxchg %r13d,(%rbx)
    65fd:	jne    65f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    65ff:	xchg   %edx,(%rbx)
    6601:	add    $0x1,%ebp
    6604:	cmp    %ebp,%r12d
    6607:	jne    65f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    6609:	add    $0x8,%rsp
    660d:	pop    %rbx
    660e:	pop    %rbp
    660f:	pop    %r12
    6611:	pop    %r13
    6613:	ret
    6614:	nopl   0x0(%rax)
    6618:	call   5340 <sched_yield@plt>
    661d:	jmp    65f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    661f:	nop
    6620:	ret
    6621:	data16 cs nopw 0x0(%rax,%rax,1)
    662c:	nopl   0x0(%rax)

0000000000006630 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    6630:	xor    %eax,%eax
    6632:	test   %esi,%esi
    6634:	jle    664f <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    6636:	cs nopw 0x0(%rax,%rax,1)
    6640:	lock addl $0x1,(%rdi)
    6644:	lock subl $0x1,(%rdi)
    6648:	add    $0x1,%eax
    664b:	cmp    %eax,%esi
    664d:	jne    6640 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    664f:	ret

0000000000006650 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    6650:	test   %esi,%esi
    6652:	jle    6690 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    6654:	push   %r12
    6656:	mov    %esi,%r12d
    6659:	push   %rbp
    665a:	xor    %ebp,%ebp
    665c:	push   %rbx
    665d:	mov    %rdi,%rbx
    6660:	mov    (%rbx),%eax
    6662:	test   %eax,%eax
    6664:	js     6680 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    6666:	lea    0x1(%rax),%edx
    6669:	lock cmpxchg %edx,(%rbx)
    666d:	jne    6660 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    666f:	lock subl $0x1,(%rbx)
    6673:	add    $0x1,%ebp
    6676:	cmp    %ebp,%r12d
    6679:	jne    6660 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    667b:	pop    %rbx
    667c:	pop    %rbp
    667d:	pop    %r12
    667f:	ret
    6680:	call   5340 <sched_yield@plt>
    6685:	jmp    6660 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    6687:	nopw   0x0(%rax,%rax,1)
    6690:	ret
    6691:	data16 cs nopw 0x0(%rax,%rax,1)
    669c:	nopl   0x0(%rax)

00000000000066a0 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    66a0:	xor    %eax,%eax
    66a2:	test   %esi,%esi
    66a4:	jle    66bf <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    66a6:	cs nopw 0x0(%rax,%rax,1)
    66b0:	lock addl $0x1,(%rdi)
    66b4:	lock subl $0x1,(%rdi)
    66b8:	add    $0x1,%eax
    66bb:	cmp    %eax,%esi
    66bd:	jne    66b0 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    66bf:	ret

00000000000068d0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)>:
    68d0:	push   %r15
    68d2:	push   %r14
    68d4:	mov    %esi,%r14d
    68d7:	push   %r13
    68d9:	push   %r12
    68db:	push   %rbp
    68dc:	push   %rbx
    68dd:	sub    $0x38,%rsp
    68e1:	test   %esi,%esi
    68e3:	jle    697f <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xaf>
    68e9:	lea    0x20(%rsp),%rsi
    68ee:	xor    %r13d,%r13d
    68f1:	mov    %rdi,%rbx
    68f4:	mov    %rsi,0x10(%rsp)
    68f9:	mov    %r13d,%r15d
    68fc:	nopl   0x0(%rax)
    6900:	mov    (%rbx),%eax
    6902:	mov    %eax,%edx
    6904:	and    $0x1ff,%edx
    690a:	sub    $0x1fe,%edx
    6910:	cmp    $0x1,%edx
    6913:	jbe    6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    6915:	test   $0x30000000,%eax
    691a:	je     6b50 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x280>
    6920:	mov    (%rbx),%r13d
    6923:	mov    %r13d,%eax
    6926:	and    $0x1ff,%eax
    692b:	cmp    $0x1ff,%eax
    6930:	je     6a00 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x130>
    6936:	mov    %r13d,%edx
    6939:	and    $0x30000000,%edx
    693f:	jne    6a00 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x130>
    6945:	cmp    $0x1fe,%eax
    694a:	je     69f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6950:	lea    0x1(%r13),%edx
    6954:	mov    %r13d,%eax
    6957:	lock cmpxchg %edx,(%rbx)
    695b:	mov    %eax,%r13d
    695e:	jne    6923 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x53>
    6960:	mov    $0xffffffff,%eax
    6965:	lock xadd %eax,(%rbx)
    6969:	mov    %eax,%edx
    696b:	and    $0x1ff,%edx
    6971:	cmp    $0x1,%edx
    6974:	je     6990 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xc0>
    6976:	add    $0x1,%r15d
    697a:	cmp    %r15d,%r14d
    697d:	jne    6900 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x30>
    697f:	add    $0x38,%rsp
    6983:	pop    %rbx
    6984:	pop    %rbp
    6985:	pop    %r12
    6987:	pop    %r13
    6989:	pop    %r14
    698b:	pop    %r15
    698d:	ret
    698e:	xchg   %ax,%ax
    6990:	test   $0x40000000,%eax
    6995:	je     6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    6997:	mov    (%rbx),%eax
    6999:	test   $0x1ff,%eax
    699e:	jne    6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    69a0:	test   $0xff00000,%eax
    69a5:	je     6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    69a7:	test   $0x40000000,%eax
    69ac:	je     6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    69ae:	test   %eax,%eax
    69b0:	js     6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    69b2:	mov    %eax,%edx
    69b4:	or     $0x80000000,%edx
    69ba:	lock cmpxchg %edx,(%rbx)
    69be:	jne    6999 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xc9>
    69c0:	sub    $0x8,%rsp
    69c4:	mov    $0x8a,%edx
    69c9:	xor    %r9d,%r9d
    69cc:	xor    %r8d,%r8d
    69cf:	push   $0x2
    69d1:	mov    $0x1,%ecx
    69d6:	mov    %rbx,%rsi
    69d9:	mov    $0xca,%edi
    69de:	xor    %eax,%eax
    69e0:	call   5050 <syscall@plt>
    69e5:	pop    %rax
    69e6:	pop    %rdx
    69e7:	jmp    6976 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xa6>
    69e9:	nopl   0x0(%rax)
    69f0:	test   %edx,%edx
    69f2:	je     6b68 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x298>
    69f8:	nopl   0x0(%rax,%rax,1)
    6a00:	mov    %r13d,%eax
    6a03:	shr    $0x9,%eax
    6a06:	movzbl %al,%eax
    6a09:	cmp    $0xff,%eax
    6a0e:	je     6b68 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x298>
    6a14:	lea    0x200(%r13),%edx
    6a1b:	mov    %r13d,%eax
    6a1e:	lock cmpxchg %edx,(%rbx)
    6a22:	mov    %eax,%r13d
    6a25:	jne    6923 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x53>
    6a2b:	mov    %eax,%r12d
    6a2e:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6a33:	mov    (%rbx),%ebp
    6a35:	lea    0x186a0(%rax),%r11
    6a3c:	xor    %ebp,%r13d
    6a3f:	mov    %r13d,%edx
    6a42:	and    $0x20000,%edx
    6a48:	jne    6960 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x90>
    6a4e:	mov    %r14d,0x8(%rsp)
    6a53:	xor    %esi,%esi
    6a55:	xor    %edi,%edi
    6a57:	xor    %r13d,%r13d
    6a5a:	mov    %r11,%r14
    6a5d:	mov    %ebp,%eax
    6a5f:	and    $0x1ff,%eax
    6a64:	cmp    $0x1ff,%eax
    6a69:	je     6ab0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e0>
    6a6b:	test   $0x30000000,%ebp
    6a71:	jne    6ab0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e0>
    6a73:	cmp    $0x1fe,%eax
    6a78:	je     6c60 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x390>
    6a7e:	lea    -0x200(%rbp),%eax
    6a84:	mov    %eax,%ecx
    6a86:	and    $0xfff3ffff,%ecx
    6a8c:	test   $0x1fe00,%eax
    6a91:	cmove  %ecx,%eax
    6a94:	lea    0x1(%rax),%ecx
    6a97:	mov    %ebp,%eax
    6a99:	lock cmpxchg %ecx,(%rbx)
    6a9d:	mov    %eax,%ebp
    6a9f:	jne    6ac9 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1f9>
    6aa1:	mov    0x8(%rsp),%r14d
    6aa6:	jmp    6960 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x90>
    6aab:	nopl   0x0(%rax,%rax,1)
    6ab0:	cmp    %ebp,%edx
    6ab2:	je     6ae0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x210>
    6ab4:	xor    %esi,%esi
    6ab6:	cmp    $0x10,%edi
    6ab9:	je     6ae5 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x215>
    6abb:	pause
    6abd:	mov    %ebp,%edx
    6abf:	add    $0x1,%esi
    6ac2:	add    $0x1,%edi
    6ac5:	mov    (%rbx),%eax
    6ac7:	mov    %eax,%ebp
    6ac9:	mov    %r12d,%eax
    6acc:	xor    %ebp,%eax
    6ace:	test   $0x20000,%eax
    6ad3:	je     6a5d <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x18d>
    6ad5:	jmp    6aa1 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d1>
    6ad7:	nopw   0x0(%rax,%rax,1)
    6ae0:	cmp    $0x4,%esi
    6ae3:	jne    6ab6 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e6>
    6ae5:	test   %r13b,%r13b
    6ae8:	jne    6b78 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2a8>
    6aee:	mov    %esi,0x18(%rsp)
    6af2:	mov    %edi,0xc(%rsp)
    6af6:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6afb:	mov    0xc(%rsp),%edi
    6aff:	mov    0x18(%rsp),%esi
    6b03:	cmp    %rax,%r14
    6b06:	jg     6c48 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x378>
    6b0c:	mov    %ebp,%eax
    6b0e:	test   $0x80000,%eax
    6b13:	jne    6c94 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3c4>
    6b19:	mov    %eax,%edx
    6b1b:	or     $0x80000,%edx
    6b21:	lock cmpxchg %edx,(%rbx)
    6b25:	jne    6b0e <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x23e>
    6b27:	or     $0x80000,%eax
    6b2c:	mov    %ebp,%edx
    6b2e:	mov    $0x1,%r13d
    6b34:	mov    %eax,%ebp
    6b36:	mov    %r12d,%eax
    6b39:	xor    %ebp,%eax
    6b3b:	test   $0x20000,%eax
    6b40:	je     6a5d <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x18d>
    6b46:	jmp    6aa1 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d1>
    6b4b:	nopl   0x0(%rax,%rax,1)
    6b50:	lea    0x1(%rax),%edx
    6b53:	lock cmpxchg %edx,(%rbx)
    6b57:	je     6960 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x90>
    6b5d:	jmp    6902 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32>
    6b62:	nopw   0x0(%rax,%rax,1)
    6b68:	call   5340 <sched_yield@plt>
    6b6d:	mov    (%rbx),%r13d
    6b70:	jmp    6923 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x53>
    6b75:	nopl   (%rax)
    6b78:	mov    %ebp,%ecx
    6b7a:	xor    %r8d,%r8d
    6b7d:	test   $0x40000,%ebp
    6b83:	jne    6c02 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x332>
    6b85:	mov    %ebp,%edx
    6b87:	mov    %ebp,%eax
    6b89:	or     $0x40000,%edx
    6b8f:	lock cmpxchg %edx,(%rbx)
    6b93:	jne    6ca3 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3d3>
    6b99:	or     $0x40000,%eax
    6b9e:	mov    %eax,%ecx
    6ba0:	movabs $0x7fffffffffffffff,%rax
    6baa:	cmp    %rax,%r14
    6bad:	je     6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    6bb3:	test   %r13b,%r13b
    6bb6:	jne    6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    6bbc:	movabs $0x112e0be826d694b3,%rax
    6bc6:	imul   %r14
    6bc9:	mov    %r14,%rax
    6bcc:	sar    $0x3f,%rax
    6bd0:	sar    $0x1a,%rdx
    6bd4:	sub    %rax,%rdx
    6bd7:	imul   $0x3b9aca00,%rdx,%rax
    6bde:	cmp    %rax,%r14
    6be1:	jge    6bed <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31d>
    6be3:	sub    $0x1,%rdx
    6be7:	sub    $0x3b9aca00,%rax
    6bed:	mov    %rdx,0x20(%rsp)
    6bf2:	mov    %r14,%rdx
    6bf5:	mov    0x10(%rsp),%r8
    6bfa:	sub    %rax,%rdx
    6bfd:	mov    %rdx,0x28(%rsp)
    6c02:	sub    $0x8,%rsp
    6c06:	mov    $0x89,%edx
    6c0b:	mov    %rbx,%rsi
    6c0e:	xor    %r9d,%r9d
    6c11:	push   $0x1
    6c13:	mov    $0xca,%edi
    6c18:	xor    %eax,%eax
    6c1a:	call   5050 <syscall@plt>
    6c1f:	mov    (%rbx),%eax
    6c21:	mov    %ebp,%edx
    6c23:	xor    %edi,%edi
    6c25:	mov    %eax,%ebp
    6c27:	mov    %r12d,%eax
    6c2a:	xor    %ebp,%eax
    6c2c:	pop    %rcx
    6c2d:	pop    %rsi
    6c2e:	xor    %esi,%esi
    6c30:	test   $0x20000,%eax
    6c35:	je     6a5d <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x18d>
    6c3b:	jmp    6aa1 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d1>
    6c40:	xor    %r8d,%r8d
    6c43:	jmp    6c02 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x332>
    6c45:	nopl   (%rax)
    6c48:	test   $0x40000,%ebp
    6c4e:	je     6b85 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2b5>
    6c54:	mov    %ebp,%ecx
    6c56:	jmp    6ba0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2d0>
    6c5b:	nopl   0x0(%rax,%rax,1)
    6c60:	mov    %esi,0x1c(%rsp)
    6c64:	mov    %edi,0x18(%rsp)
    6c68:	mov    %edx,0xc(%rsp)
    6c6c:	call   5340 <sched_yield@plt>
    6c71:	mov    (%rbx),%ebp
    6c73:	mov    %r12d,%eax
    6c76:	xor    %ebp,%eax
    6c78:	mov    0xc(%rsp),%edx
    6c7c:	mov    0x18(%rsp),%edi
    6c80:	mov    0x1c(%rsp),%esi
    6c84:	test   $0x20000,%eax
    6c89:	je     6a5d <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x18d>
    6c8f:	jmp    6aa1 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d1>
    6c94:	mov    %ebp,%edx
    6c96:	mov    $0x1,%r13d
    6c9c:	mov    %eax,%ebp
    6c9e:	jmp    6ac9 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1f9>
    6ca3:	mov    %ebp,%edx
    6ca5:	mov    %eax,%ebp
    6ca7:	jmp    6ac9 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1f9>
    6cac:	nopl   0x0(%rax)

0000000000006cb0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)>:
    6cb0:	test   %esi,%esi
    6cb2:	jle    70f0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x440>
    6cb8:	push   %r15
    6cba:	push   %r14
    6cbc:	push   %r13
    6cbe:	xor    %r13d,%r13d
    6cc1:	push   %r12
    6cc3:	mov    %esi,%r12d
    6cc6:	push   %rbp
    6cc7:	push   %rbx
    6cc8:	mov    %rdi,%rbx
    6ccb:	sub    $0x28,%rsp
    6ccf:	nop
    6cd0:	xor    %eax,%eax
    6cd2:	test   $0x200001ff,%eax
    6cd7:	je     6e80 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d0>
    6cdd:	mov    (%rbx),%eax
    6cdf:	xor    %ebp,%ebp
    6ce1:	mov    %eax,%r14d
    6ce4:	and    $0x20000000,%r14d
    6ceb:	test   $0x200001ff,%eax
    6cf0:	je     6ee8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x238>
    6cf6:	test   %r14d,%r14d
    6cf9:	jne    6f00 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x250>
    6cff:	mov    %eax,%edx
    6d01:	shr    $0x14,%edx
    6d04:	movzbl %dl,%edx
    6d07:	cmp    $0xff,%edx
    6d0d:	je     70e0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x430>
    6d13:	mov    %eax,%edx
    6d15:	lea    0x100000(%rax),%ecx
    6d1b:	and    $0x1ff,%edx
    6d21:	cmp    $0x1ff,%edx
    6d27:	setne  %dl
    6d2a:	movzbl %dl,%edx
    6d2d:	shl    $0x1c,%edx
    6d30:	or     %ecx,%edx
    6d32:	lock cmpxchg %edx,(%rbx)
    6d36:	jne    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6d38:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6d3d:	mov    (%rbx),%ebp
    6d3f:	xor    %esi,%esi
    6d41:	xor    %edi,%edi
    6d43:	lea    0x186a0(%rax),%r15
    6d4a:	xor    %r10d,%r10d
    6d4d:	mov    %ebp,%edx
    6d4f:	and    $0x1ff,%edx
    6d55:	jne    6f18 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x268>
    6d5b:	lea    -0x100000(%rbp),%eax
    6d61:	mov    %eax,%edx
    6d63:	mov    %eax,%ecx
    6d65:	and    $0xfffffff,%ecx
    6d6b:	and    $0x7fffffff,%edx
    6d71:	test   $0xff00000,%eax
    6d76:	mov    %ebp,%eax
    6d78:	cmove  %ecx,%edx
    6d7b:	mov    %edx,%ecx
    6d7d:	and    $0xeffffe00,%ecx
    6d83:	or     $0x1ff,%ecx
    6d89:	lock cmpxchg %ecx,(%rbx)
    6d8d:	mov    %eax,%ebp
    6d8f:	jne    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    6d91:	and    $0x20000000,%ebp
    6d97:	je     6da8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xf8>
    6d99:	and    $0x20000000,%edx
    6d9f:	je     70b0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x400>
    6da5:	nopl   (%rax)
    6da8:	mov    $0x1ff,%eax
    6dad:	mov    %eax,%edx
    6daf:	shr    $0x9,%edx
    6db2:	movzbl %dl,%edx
    6db5:	test   $0x80000,%eax
    6dba:	je     6e30 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x180>
    6dbc:	test   %edx,%edx
    6dbe:	jne    6ea0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1f0>
    6dc4:	mov    %eax,%ebp
    6dc6:	and    $0xfffffe00,%ebp
    6dcc:	test   $0xff00000,%eax
    6dd1:	je     6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6dd3:	test   $0x40000000,%eax
    6dd8:	je     6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6dda:	mov    %ebp,%edx
    6ddc:	or     $0x80000000,%edx
    6de2:	test   %ebp,%ebp
    6de4:	cmovns %edx,%ebp
    6de7:	nopw   0x0(%rax,%rax,1)
    6df0:	lock cmpxchg %ebp,(%rbx)
    6df4:	mov    %eax,%r14d
    6df7:	jne    6dad <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xfd>
    6df9:	test   $0x40000,%eax
    6dfe:	je     6e0c <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x15c>
    6e00:	test   $0x40000,%ebp
    6e06:	je     6eb8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x208>
    6e0c:	test   %ebp,%ebp
    6e0e:	js     6e48 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x198>
    6e10:	add    $0x1,%r13d
    6e14:	cmp    %r13d,%r12d
    6e17:	jne    6cd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6e1d:	add    $0x28,%rsp
    6e21:	pop    %rbx
    6e22:	pop    %rbp
    6e23:	pop    %r12
    6e25:	pop    %r13
    6e27:	pop    %r14
    6e29:	pop    %r15
    6e2b:	ret
    6e2c:	nopl   0x0(%rax)
    6e30:	test   %edx,%edx
    6e32:	je     6dc4 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x114>
    6e34:	test   $0x30000000,%eax
    6e39:	jne    6dc4 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x114>
    6e3b:	mov    %eax,%ebp
    6e3d:	and    $0xfffbfe00,%ebp
    6e43:	jmp    6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6e45:	nopl   (%rax)
    6e48:	test   %r14d,%r14d
    6e4b:	js     6e10 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x160>
    6e4d:	sub    $0x8,%rsp
    6e51:	mov    $0x8a,%edx
    6e56:	xor    %r9d,%r9d
    6e59:	xor    %r8d,%r8d
    6e5c:	push   $0x2
    6e5e:	mov    $0x1,%ecx
    6e63:	mov    %rbx,%rsi
    6e66:	mov    $0xca,%edi
    6e6b:	xor    %eax,%eax
    6e6d:	call   5050 <syscall@plt>
    6e72:	pop    %rax
    6e73:	pop    %rdx
    6e74:	jmp    6e10 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x160>
    6e76:	cs nopw 0x0(%rax,%rax,1)
    6e80:	mov    %eax,%edx
    6e82:	or     $0x1ff,%edx
    6e88:	lock cmpxchg %edx,(%rbx)
    6e8c:	je     6da8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xf8>
    6e92:	jmp    6cd2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x22>
    6e97:	nopw   0x0(%rax,%rax,1)
    6ea0:	mov    %eax,%ebp
    6ea2:	and    $0xfff20000,%ebp
    6ea8:	xor    $0x20000,%ebp
    6eae:	or     %edx,%ebp
    6eb0:	jmp    6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6eb5:	nopl   (%rax)
    6eb8:	sub    $0x8,%rsp
    6ebc:	mov    $0x7fffffff,%ecx
    6ec1:	mov    %rbx,%rsi
    6ec4:	xor    %r9d,%r9d
    6ec7:	push   $0x1
    6ec9:	xor    %r8d,%r8d
    6ecc:	mov    $0x8a,%edx
    6ed1:	mov    $0xca,%edi
    6ed6:	xor    %eax,%eax
    6ed8:	call   5050 <syscall@plt>
    6edd:	pop    %rcx
    6ede:	pop    %rsi
    6edf:	jmp    6e0c <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x15c>
    6ee4:	nopl   0x0(%rax)
    6ee8:	mov    %eax,%edx
    6eea:	or     $0x1ff,%edx
    6ef0:	lock cmpxchg %edx,(%rbx)
    6ef4:	je     6da8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xf8>
    6efa:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6eff:	nop
    6f00:	cmp    $0xf,%ebp
    6f03:	jg     7080 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3d0>
    6f09:	pause
    6f0b:	add    $0x1,%ebp
    6f0e:	mov    (%rbx),%eax
    6f10:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6f15:	nopl   (%rax)
    6f18:	cmp    %r14d,%ebp
    6f1b:	je     6f40 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x290>
    6f1d:	mov    %ebp,%r14d
    6f20:	xor    %esi,%esi
    6f22:	cmp    $0x10,%edi
    6f25:	je     6f45 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x295>
    6f27:	pause
    6f29:	add    $0x1,%esi
    6f2c:	add    $0x1,%edi
    6f2f:	mov    (%rbx),%ebp
    6f31:	jmp    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    6f36:	cs nopw 0x0(%rax,%rax,1)
    6f40:	cmp    $0x4,%esi
    6f43:	jne    6f22 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x272>
    6f45:	test   %r10b,%r10b
    6f48:	je     6fd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x320>
    6f4e:	mov    %ebp,%ecx
    6f50:	and    $0x3fffffff,%ecx
    6f56:	mov    %ecx,%eax
    6f58:	or     $0x50000000,%ecx
    6f5e:	or     $0x40000000,%eax
    6f63:	cmp    $0x1ff,%edx
    6f69:	cmove  %eax,%ecx
    6f6c:	cmp    %ecx,%ebp
    6f6e:	je     6f7e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2ce>
    6f70:	mov    %ebp,%eax
    6f72:	lock cmpxchg %ecx,(%rbx)
    6f76:	mov    %eax,%ebp
    6f78:	jne    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    6f7e:	movabs $0x7fffffffffffffff,%rax
    6f88:	cmp    %rax,%r15
    6f8b:	je     6f96 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e6>
    6f8d:	test   %r10b,%r10b
    6f90:	je     7030 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x380>
    6f96:	xor    %r8d,%r8d
    6f99:	mov    %r10b,0x3(%rsp)
    6f9e:	sub    $0x8,%rsp
    6fa2:	mov    %rbx,%rsi
    6fa5:	xor    %r9d,%r9d
    6fa8:	push   $0x2
    6faa:	mov    $0xca,%edi
    6faf:	mov    $0x89,%edx
    6fb4:	xor    %eax,%eax
    6fb6:	call   5050 <syscall@plt>
    6fbb:	mov    (%rbx),%ebp
    6fbd:	xor    %esi,%esi
    6fbf:	pop    %rdi
    6fc0:	xor    %edi,%edi
    6fc2:	pop    %r8
    6fc4:	movzbl 0x3(%rsp),%r10d
    6fca:	jmp    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    6fcf:	nop
    6fd0:	mov    %edi,0xc(%rsp)
    6fd4:	mov    %edx,0x8(%rsp)
    6fd8:	mov    %esi,0x4(%rsp)
    6fdc:	mov    %r10b,0x3(%rsp)
    6fe1:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6fe6:	movzbl 0x3(%rsp),%r10d
    6fec:	mov    0x4(%rsp),%esi
    6ff0:	cmp    %rax,%r15
    6ff3:	mov    0x8(%rsp),%edx
    6ff7:	mov    0xc(%rsp),%edi
    6ffb:	jg     6f4e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x29e>
    7001:	test   $0x20000000,%ebp
    7007:	jne    70f1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x441>
    700d:	mov    %ebp,%edx
    700f:	mov    %ebp,%eax
    7011:	or     $0x20000000,%edx
    7017:	lock cmpxchg %edx,(%rbx)
    701b:	mov    %eax,%ebp
    701d:	jne    7001 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x351>
    701f:	or     $0x20000000,%ebp
    7025:	mov    $0x1,%r10d
    702b:	jmp    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    7030:	movabs $0x112e0be826d694b3,%rax
    703a:	imul   %r15
    703d:	mov    %r15,%rax
    7040:	sar    $0x3f,%rax
    7044:	sar    $0x1a,%rdx
    7048:	sub    %rax,%rdx
    704b:	imul   $0x3b9aca00,%rdx,%rax
    7052:	cmp    %rax,%r15
    7055:	jge    7061 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b1>
    7057:	sub    $0x1,%rdx
    705b:	sub    $0x3b9aca00,%rax
    7061:	mov    %rdx,0x10(%rsp)
    7066:	mov    %r15,%rdx
    7069:	lea    0x10(%rsp),%r8
    706e:	sub    %rax,%rdx
    7071:	mov    %rdx,0x18(%rsp)
    7076:	jmp    6f99 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e9>
    707b:	nopl   0x0(%rax,%rax,1)
    7080:	sub    $0x8,%rsp
    7084:	mov    %eax,%ecx
    7086:	xor    %r9d,%r9d
    7089:	xor    %r8d,%r8d
    708c:	push   $0x4
    708e:	mov    $0x89,%edx
    7093:	mov    %rbx,%rsi
    7096:	mov    $0xca,%edi
    709b:	xor    %eax,%eax
    709d:	call   5050 <syscall@plt>
    70a2:	pop    %r11
    70a4:	pop    %rbp
    70a5:	xor    %ebp,%ebp
    70a7:	mov    (%rbx),%eax
    70a9:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    70ae:	xchg   %ax,%ax
    70b0:	sub    $0x8,%rsp
    70b4:	xor    %r9d,%r9d
    70b7:	xor    %r8d,%r8d
    70ba:	mov    $0x7fffffff,%ecx
    70bf:	push   $0x4
    70c1:	mov    $0x8a,%edx
    70c6:	mov    %rbx,%rsi
    70c9:	mov    $0xca,%edi
    70ce:	xor    %eax,%eax
    70d0:	call   5050 <syscall@plt>
    70d5:	pop    %r9
    70d7:	pop    %r10
    70d9:	jmp    6da8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xf8>
    70de:	xchg   %ax,%ax
    70e0:	call   5340 <sched_yield@plt>
    70e5:	mov    (%rbx),%eax
    70e7:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    70ec:	nopl   0x0(%rax)
    70f0:	ret
    70f1:	mov    $0x1,%r10d
    70f7:	jmp    6d4d <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9d>
    70fc:	nopl   0x0(%rax)

