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
    6ab6:	cmp    $0x40,%edi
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
    6ae0:	cmp    $0x8,%esi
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
    6cb2:	jle    70d0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x420>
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
    6cd7:	je     6e60 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1b0>
    6cdd:	mov    (%rbx),%eax
    6cdf:	xor    %ebp,%ebp
    6ce1:	mov    %eax,%r14d
    6ce4:	and    $0x20000000,%r14d
    6ceb:	test   $0x200001ff,%eax
    6cf0:	je     6ec8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x218>
    6cf6:	test   %r14d,%r14d
    6cf9:	jne    6ee0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x230>
    6cff:	mov    %eax,%edx
    6d01:	shr    $0x14,%edx
    6d04:	movzbl %dl,%edx
    6d07:	cmp    $0xff,%edx
    6d0d:	je     70c0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x410>
    6d13:	lea    0x100000(%rax),%edx
    6d19:	lock cmpxchg %edx,(%rbx)
    6d1d:	jne    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6d1f:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6d24:	mov    (%rbx),%ebp
    6d26:	xor    %esi,%esi
    6d28:	xor    %edi,%edi
    6d2a:	lea    0x186a0(%rax),%r15
    6d31:	xor    %r10d,%r10d
    6d34:	mov    %ebp,%edx
    6d36:	and    $0x1ff,%edx
    6d3c:	jne    6ef8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x248>
    6d42:	lea    -0x100000(%rbp),%eax
    6d48:	mov    %eax,%edx
    6d4a:	mov    %eax,%ecx
    6d4c:	and    $0xfffffff,%ecx
    6d52:	and    $0x7fffffff,%edx
    6d58:	test   $0xff00000,%eax
    6d5d:	mov    %ebp,%eax
    6d5f:	cmove  %ecx,%edx
    6d62:	mov    %edx,%ecx
    6d64:	and    $0xeffffe00,%ecx
    6d6a:	or     $0x1ff,%ecx
    6d70:	lock cmpxchg %ecx,(%rbx)
    6d74:	mov    %eax,%ebp
    6d76:	jne    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    6d78:	and    $0x20000000,%ebp
    6d7e:	je     6d90 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6d80:	and    $0x20000000,%edx
    6d86:	je     7090 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e0>
    6d8c:	nopl   0x0(%rax)
    6d90:	mov    $0x1ff,%eax
    6d95:	mov    %eax,%edx
    6d97:	shr    $0x9,%edx
    6d9a:	movzbl %dl,%edx
    6d9d:	test   $0x80000,%eax
    6da2:	je     6e10 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x160>
    6da4:	test   %edx,%edx
    6da6:	jne    6e80 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d0>
    6dac:	mov    %eax,%ebp
    6dae:	and    $0xfffffe00,%ebp
    6db4:	test   $0xff00000,%eax
    6db9:	je     6dd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6dbb:	test   $0x40000000,%eax
    6dc0:	je     6dd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6dc2:	mov    %ebp,%edx
    6dc4:	or     $0x80000000,%edx
    6dca:	test   %ebp,%ebp
    6dcc:	cmovns %edx,%ebp
    6dcf:	nop
    6dd0:	lock cmpxchg %ebp,(%rbx)
    6dd4:	mov    %eax,%r14d
    6dd7:	jne    6d95 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe5>
    6dd9:	test   $0x40000,%eax
    6dde:	je     6dec <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x13c>
    6de0:	test   $0x40000,%ebp
    6de6:	je     6e98 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e8>
    6dec:	test   %ebp,%ebp
    6dee:	js     6e28 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x178>
    6df0:	add    $0x1,%r13d
    6df4:	cmp    %r13d,%r12d
    6df7:	jne    6cd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6dfd:	add    $0x28,%rsp
    6e01:	pop    %rbx
    6e02:	pop    %rbp
    6e03:	pop    %r12
    6e05:	pop    %r13
    6e07:	pop    %r14
    6e09:	pop    %r15
    6e0b:	ret
    6e0c:	nopl   0x0(%rax)
    6e10:	test   %edx,%edx
    6e12:	je     6dac <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xfc>
    6e14:	test   $0x30000000,%eax
    6e19:	jne    6dac <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xfc>
    6e1b:	mov    %eax,%ebp
    6e1d:	and    $0xfffbfe00,%ebp
    6e23:	jmp    6dd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6e25:	nopl   (%rax)
    6e28:	test   %r14d,%r14d
    6e2b:	js     6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6e2d:	sub    $0x8,%rsp
    6e31:	mov    $0x8a,%edx
    6e36:	xor    %r9d,%r9d
    6e39:	xor    %r8d,%r8d
    6e3c:	push   $0x2
    6e3e:	mov    $0x1,%ecx
    6e43:	mov    %rbx,%rsi
    6e46:	mov    $0xca,%edi
    6e4b:	xor    %eax,%eax
    6e4d:	call   5050 <syscall@plt>
    6e52:	pop    %rax
    6e53:	pop    %rdx
    6e54:	jmp    6df0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x140>
    6e56:	cs nopw 0x0(%rax,%rax,1)
    6e60:	mov    %eax,%edx
    6e62:	or     $0x1ff,%edx
    6e68:	lock cmpxchg %edx,(%rbx)
    6e6c:	je     6d90 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6e72:	jmp    6cd2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x22>
    6e77:	nopw   0x0(%rax,%rax,1)
    6e80:	mov    %eax,%ebp
    6e82:	and    $0xfff20000,%ebp
    6e88:	xor    $0x20000,%ebp
    6e8e:	or     %edx,%ebp
    6e90:	jmp    6dd0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6e95:	nopl   (%rax)
    6e98:	sub    $0x8,%rsp
    6e9c:	mov    $0x7fffffff,%ecx
    6ea1:	mov    %rbx,%rsi
    6ea4:	xor    %r9d,%r9d
    6ea7:	push   $0x1
    6ea9:	xor    %r8d,%r8d
    6eac:	mov    $0x8a,%edx
    6eb1:	mov    $0xca,%edi
    6eb6:	xor    %eax,%eax
    6eb8:	call   5050 <syscall@plt>
    6ebd:	pop    %rcx
    6ebe:	pop    %rsi
    6ebf:	jmp    6dec <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x13c>
    6ec4:	nopl   0x0(%rax)
    6ec8:	mov    %eax,%edx
    6eca:	or     $0x1ff,%edx
    6ed0:	lock cmpxchg %edx,(%rbx)
    6ed4:	je     6d90 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6eda:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6edf:	nop
    6ee0:	cmp    $0x3f,%ebp
    6ee3:	jg     7060 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b0>
    6ee9:	pause
    6eeb:	add    $0x1,%ebp
    6eee:	mov    (%rbx),%eax
    6ef0:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    6ef5:	nopl   (%rax)
    6ef8:	cmp    %r14d,%ebp
    6efb:	je     6f20 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x270>
    6efd:	mov    %ebp,%r14d
    6f00:	xor    %esi,%esi
    6f02:	cmp    $0x40,%edi
    6f05:	je     6f25 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x275>
    6f07:	pause
    6f09:	add    $0x1,%esi
    6f0c:	add    $0x1,%edi
    6f0f:	mov    (%rbx),%ebp
    6f11:	jmp    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    6f16:	cs nopw 0x0(%rax,%rax,1)
    6f20:	cmp    $0x8,%esi
    6f23:	jne    6f02 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x252>
    6f25:	test   %r10b,%r10b
    6f28:	je     6fb0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x300>
    6f2e:	mov    %ebp,%ecx
    6f30:	and    $0x3fffffff,%ecx
    6f36:	mov    %ecx,%eax
    6f38:	or     $0x50000000,%ecx
    6f3e:	or     $0x40000000,%eax
    6f43:	cmp    $0x1ff,%edx
    6f49:	cmove  %eax,%ecx
    6f4c:	cmp    %ecx,%ebp
    6f4e:	je     6f5e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2ae>
    6f50:	mov    %ebp,%eax
    6f52:	lock cmpxchg %ecx,(%rbx)
    6f56:	mov    %eax,%ebp
    6f58:	jne    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    6f5e:	movabs $0x7fffffffffffffff,%rax
    6f68:	cmp    %rax,%r15
    6f6b:	je     6f76 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2c6>
    6f6d:	test   %r10b,%r10b
    6f70:	je     7010 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x360>
    6f76:	xor    %r8d,%r8d
    6f79:	mov    %r10b,0x3(%rsp)
    6f7e:	sub    $0x8,%rsp
    6f82:	mov    %rbx,%rsi
    6f85:	xor    %r9d,%r9d
    6f88:	push   $0x2
    6f8a:	mov    $0xca,%edi
    6f8f:	mov    $0x89,%edx
    6f94:	xor    %eax,%eax
    6f96:	call   5050 <syscall@plt>
    6f9b:	mov    (%rbx),%ebp
    6f9d:	xor    %esi,%esi
    6f9f:	pop    %rdi
    6fa0:	xor    %edi,%edi
    6fa2:	pop    %r8
    6fa4:	movzbl 0x3(%rsp),%r10d
    6faa:	jmp    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    6faf:	nop
    6fb0:	mov    %edx,0xc(%rsp)
    6fb4:	mov    %edi,0x8(%rsp)
    6fb8:	mov    %esi,0x4(%rsp)
    6fbc:	mov    %r10b,0x3(%rsp)
    6fc1:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6fc6:	movzbl 0x3(%rsp),%r10d
    6fcc:	mov    0x4(%rsp),%esi
    6fd0:	cmp    %rax,%r15
    6fd3:	mov    0x8(%rsp),%edi
    6fd7:	mov    0xc(%rsp),%edx
    6fdb:	jg     6f2e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x27e>
    6fe1:	test   $0x20000000,%ebp
    6fe7:	jne    70d1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x421>
    6fed:	mov    %ebp,%edx
    6fef:	mov    %ebp,%eax
    6ff1:	or     $0x20000000,%edx
    6ff7:	lock cmpxchg %edx,(%rbx)
    6ffb:	mov    %eax,%ebp
    6ffd:	jne    6fe1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x331>
    6fff:	or     $0x20000000,%ebp
    7005:	mov    $0x1,%r10d
    700b:	jmp    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    7010:	movabs $0x112e0be826d694b3,%rax
    701a:	imul   %r15
    701d:	mov    %r15,%rax
    7020:	sar    $0x3f,%rax
    7024:	sar    $0x1a,%rdx
    7028:	sub    %rax,%rdx
    702b:	imul   $0x3b9aca00,%rdx,%rax
    7032:	cmp    %rax,%r15
    7035:	jge    7041 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x391>
    7037:	sub    $0x1,%rdx
    703b:	sub    $0x3b9aca00,%rax
    7041:	mov    %rdx,0x10(%rsp)
    7046:	mov    %r15,%rdx
    7049:	lea    0x10(%rsp),%r8
    704e:	sub    %rax,%rdx
    7051:	mov    %rdx,0x18(%rsp)
    7056:	jmp    6f79 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2c9>
    705b:	nopl   0x0(%rax,%rax,1)
    7060:	sub    $0x8,%rsp
    7064:	mov    %eax,%ecx
    7066:	xor    %r9d,%r9d
    7069:	xor    %r8d,%r8d
    706c:	push   $0x4
    706e:	mov    $0x89,%edx
    7073:	mov    %rbx,%rsi
    7076:	mov    $0xca,%edi
    707b:	xor    %eax,%eax
    707d:	call   5050 <syscall@plt>
    7082:	pop    %r11
    7084:	pop    %rbp
    7085:	xor    %ebp,%ebp
    7087:	mov    (%rbx),%eax
    7089:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    708e:	xchg   %ax,%ax
    7090:	sub    $0x8,%rsp
    7094:	xor    %r9d,%r9d
    7097:	xor    %r8d,%r8d
    709a:	mov    $0x7fffffff,%ecx
    709f:	push   $0x4
    70a1:	mov    $0x8a,%edx
    70a6:	mov    %rbx,%rsi
    70a9:	mov    $0xca,%edi
    70ae:	xor    %eax,%eax
    70b0:	call   5050 <syscall@plt>
    70b5:	pop    %r9
    70b7:	pop    %r10
    70b9:	jmp    6d90 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    70be:	xchg   %ax,%ax
    70c0:	call   5340 <sched_yield@plt>
    70c5:	mov    (%rbx),%eax
    70c7:	jmp    6ce1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x31>
    70cc:	nopl   0x0(%rax)
    70d0:	ret
    70d1:	mov    $0x1,%r10d
    70d7:	jmp    6d34 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x84>
    70dc:	nopl   0x0(%rax)

