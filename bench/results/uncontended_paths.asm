0000000000006650 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    6650:	test   %esi,%esi
    6652:	jle    66a0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    6654:	push   %r13
    6656:	mov    $0x80000000,%r13d
    665c:	push   %r12
    665e:	mov    %esi,%r12d
    6661:	push   %rbp
    6662:	xor    %ebp,%ebp
    6664:	push   %rbx
    6665:	mov    %rdi,%rbx
    6668:	sub    $0x8,%rsp
    666c:	nopl   0x0(%rax)
    6670:	mov    (%rbx),%edx
    6672:	test   %edx,%edx
    6674:	jne    6698 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    6676:	mov    %edx,%eax
    6678:	lock cmpxchg %r13d,(%rbx)
    667d:	jne    6670 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    667f:	xchg   %edx,(%rbx)
    6681:	add    $0x1,%ebp
    6684:	cmp    %ebp,%r12d
    6687:	jne    6670 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    6689:	add    $0x8,%rsp
    668d:	pop    %rbx
    668e:	pop    %rbp
    668f:	pop    %r12
    6691:	pop    %r13
    6693:	ret
    6694:	nopl   0x0(%rax)
    6698:	call   5340 <sched_yield@plt>
    669d:	jmp    6670 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    669f:	nop
    66a0:	ret
    66a1:	data16 cs nopw 0x0(%rax,%rax,1)
    66ac:	nopl   0x0(%rax)

00000000000066b0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    66b0:	xor    %eax,%eax
    66b2:	test   %esi,%esi
    66b4:	jle    66cf <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    66b6:	cs nopw 0x0(%rax,%rax,1)
    66c0:	lock addl $0x1,(%rdi)
    66c4:	lock subl $0x1,(%rdi)
    66c8:	add    $0x1,%eax
    66cb:	cmp    %eax,%esi
    66cd:	jne    66c0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    66cf:	ret

00000000000066d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    66d0:	test   %esi,%esi
    66d2:	jle    6710 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    66d4:	push   %r12
    66d6:	mov    %esi,%r12d
    66d9:	push   %rbp
    66da:	xor    %ebp,%ebp
    66dc:	push   %rbx
    66dd:	mov    %rdi,%rbx
    66e0:	mov    (%rbx),%eax
    66e2:	test   %eax,%eax
    66e4:	js     6700 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    66e6:	lea    0x1(%rax),%edx
    66e9:	lock cmpxchg %edx,(%rbx)
    66ed:	jne    66e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    66ef:	lock subl $0x1,(%rbx)
    66f3:	add    $0x1,%ebp
    66f6:	cmp    %ebp,%r12d
    66f9:	jne    66e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    66fb:	pop    %rbx
    66fc:	pop    %rbp
    66fd:	pop    %r12
    66ff:	ret
    6700:	call   5340 <sched_yield@plt>
    6705:	jmp    66e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    6707:	nopw   0x0(%rax,%rax,1)
    6710:	ret
    6711:	data16 cs nopw 0x0(%rax,%rax,1)
    671c:	nopl   0x0(%rax)

0000000000006720 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    6720:	xor    %eax,%eax
    6722:	test   %esi,%esi
    6724:	jle    673f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    6726:	cs nopw 0x0(%rax,%rax,1)
    6730:	lock addl $0x1,(%rdi)
    6734:	lock subl $0x1,(%rdi)
    6738:	add    $0x1,%eax
    673b:	cmp    %eax,%esi
    673d:	jne    6730 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    673f:	ret

00000000000068d0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)>:
    68d0:	test   %esi,%esi
    68d2:	jle    6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    68d8:	push   %r15
    68da:	push   %r14
    68dc:	push   %r13
    68de:	xor    %r13d,%r13d
    68e1:	push   %r12
    68e3:	push   %rbp
    68e4:	mov    %esi,%ebp
    68e6:	push   %rbx
    68e7:	mov    %rdi,%rbx
    68ea:	sub    $0x28,%rsp
    68ee:	xchg   %ax,%ax
    68f0:	mov    (%rbx),%eax
    68f2:	mov    %eax,%edx
    68f4:	and    $0x300001ff,%edx
    68fa:	cmp    $0x1fd,%edx
    6900:	ja     6940 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x70>
    6902:	lea    0x1(%rax),%edx
    6905:	lock cmpxchg %edx,(%rbx)
    6909:	jne    68f2 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x22>
    690b:	mov    $0xffffffff,%eax
    6910:	lock xadd %eax,(%rbx)
    6914:	and    $0x400001ff,%eax
    6919:	cmp    $0x40000001,%eax
    691e:	je     6990 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xc0>
    6920:	add    $0x1,%r13d
    6924:	cmp    %r13d,%ebp
    6927:	jne    68f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6929:	add    $0x28,%rsp
    692d:	pop    %rbx
    692e:	pop    %rbp
    692f:	pop    %r12
    6931:	pop    %r13
    6933:	pop    %r14
    6935:	pop    %r15
    6937:	ret
    6938:	nopl   0x0(%rax,%rax,1)
    6940:	mov    (%rbx),%r12d
    6943:	mov    %r12d,%eax
    6946:	and    $0x300001ff,%eax
    694b:	cmp    $0x1fd,%eax
    6950:	ja     6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    6952:	lea    0x1(%r12),%edx
    6957:	mov    %r12d,%eax
    695a:	lock cmpxchg %edx,(%rbx)
    695e:	mov    %eax,%r12d
    6961:	je     690b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b>
    6963:	jmp    6943 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6965:	nopl   (%rax)
    6968:	mov    %r12d,%eax
    696b:	and    $0x1ff,%eax
    6970:	cmp    $0x1ff,%eax
    6975:	je     69f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6977:	test   $0x30000000,%r12d
    697e:	jne    69f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6980:	call   5340 <sched_yield@plt>
    6985:	mov    (%rbx),%r12d
    6988:	jmp    6943 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    698a:	nopw   0x0(%rax,%rax,1)
    6990:	mov    (%rbx),%eax
    6992:	test   $0x1ff,%eax
    6997:	jne    6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    6999:	test   $0xff00000,%eax
    699e:	je     6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    69a0:	test   $0x40000000,%eax
    69a5:	je     6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    69ab:	test   %eax,%eax
    69ad:	js     6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    69b3:	mov    %eax,%edx
    69b5:	or     $0x80000000,%edx
    69bb:	lock cmpxchg %edx,(%rbx)
    69bf:	jne    6992 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xc2>
    69c1:	sub    $0x8,%rsp
    69c5:	mov    $0x8a,%edx
    69ca:	xor    %r9d,%r9d
    69cd:	xor    %r8d,%r8d
    69d0:	push   $0x2
    69d2:	mov    $0x1,%ecx
    69d7:	mov    %rbx,%rsi
    69da:	mov    $0xca,%edi
    69df:	xor    %eax,%eax
    69e1:	call   5050 <syscall@plt>
    69e6:	pop    %rax
    69e7:	pop    %rdx
    69e8:	jmp    6920 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    69ed:	nopl   (%rax)
    69f0:	mov    %r12d,%eax
    69f3:	shr    $0x9,%eax
    69f6:	movzbl %al,%eax
    69f9:	cmp    $0xff,%eax
    69fe:	je     6980 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xb0>
    6a00:	lea    0x200(%r12),%edx
    6a08:	mov    %r12d,%eax
    6a0b:	lock cmpxchg %edx,(%rbx)
    6a0f:	mov    %eax,%r12d
    6a12:	jne    6943 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6a18:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6a1d:	mov    (%rbx),%r14d
    6a20:	and    $0x20000,%r12d
    6a27:	lea    0x186a0(%rax),%r15
    6a2e:	mov    %r14d,%eax
    6a31:	and    $0x20000,%eax
    6a36:	cmp    %eax,%r12d
    6a39:	jne    690b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b>
    6a3f:	movb   $0x0,0x3(%rsp)
    6a44:	xor    %ecx,%ecx
    6a46:	xor    %esi,%esi
    6a48:	xor    %edi,%edi
    6a4a:	mov    %r14d,%eax
    6a4d:	and    $0x1ff,%eax
    6a52:	cmp    $0x1ff,%eax
    6a57:	je     6aa0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d0>
    6a59:	test   $0x30000000,%r14d
    6a60:	jne    6aa0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d0>
    6a62:	cmp    $0x1fe,%eax
    6a67:	je     6c48 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x378>
    6a6d:	lea    -0x200(%r14),%eax
    6a74:	mov    %eax,%edx
    6a76:	and    $0xfff3ffff,%edx
    6a7c:	test   $0x1fe00,%eax
    6a81:	cmove  %edx,%eax
    6a84:	lea    0x1(%rax),%edx
    6a87:	mov    %r14d,%eax
    6a8a:	lock cmpxchg %edx,(%rbx)
    6a8e:	je     690b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b>
    6a94:	mov    %eax,%edx
    6a96:	mov    %ecx,%r14d
    6a99:	and    $0x20000,%eax
    6a9e:	jmp    6abd <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ed>
    6aa0:	cmp    %r14d,%ecx
    6aa3:	je     6ad8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x208>
    6aa5:	xor    %esi,%esi
    6aa7:	cmp    $0x10,%edi
    6aaa:	je     6add <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20d>
    6aac:	pause
    6aae:	add    $0x1,%esi
    6ab1:	add    $0x1,%edi
    6ab4:	mov    (%rbx),%edx
    6ab6:	mov    %edx,%eax
    6ab8:	and    $0x20000,%eax
    6abd:	cmp    %eax,%r12d
    6ac0:	jne    690b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b>
    6ac6:	mov    %r14d,%ecx
    6ac9:	mov    %edx,%r14d
    6acc:	jmp    6a4a <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x17a>
    6ad1:	nopl   0x0(%rax)
    6ad8:	cmp    $0x4,%esi
    6adb:	jne    6aa7 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d7>
    6add:	cmpb   $0x0,0x3(%rsp)
    6ae2:	jne    6b50 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x280>
    6ae4:	mov    %esi,0x8(%rsp)
    6ae8:	mov    %edi,0x4(%rsp)
    6aec:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6af1:	mov    0x4(%rsp),%edi
    6af5:	mov    0x8(%rsp),%esi
    6af9:	mov    %r14d,%edx
    6afc:	cmp    %rax,%r15
    6aff:	jg     6c28 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x358>
    6b05:	mov    %edx,%eax
    6b07:	and    $0x20000,%eax
    6b0c:	cmp    %eax,%r12d
    6b0f:	jne    690b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b>
    6b15:	test   $0x80000,%edx
    6b1b:	jne    6c74 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3a4>
    6b21:	mov    %edx,%ecx
    6b23:	mov    %edx,%eax
    6b25:	or     $0x80000,%ecx
    6b2b:	lock cmpxchg %ecx,(%rbx)
    6b2f:	mov    %eax,%edx
    6b31:	jne    6b05 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x235>
    6b33:	movb   $0x1,0x3(%rsp)
    6b38:	or     $0x80000,%edx
    6b3e:	and    $0x20000,%eax
    6b43:	jmp    6abd <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ed>
    6b48:	nopl   0x0(%rax,%rax,1)
    6b50:	mov    %r14d,%ecx
    6b53:	xor    %r8d,%r8d
    6b56:	test   $0x40000,%r14d
    6b5d:	jne    6bd8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x308>
    6b5f:	mov    %r14d,%edx
    6b62:	mov    %r14d,%eax
    6b65:	or     $0x40000,%edx
    6b6b:	lock cmpxchg %edx,(%rbx)
    6b6f:	mov    %eax,%edx
    6b71:	jne    6c7e <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3ae>
    6b77:	or     $0x40000,%eax
    6b7c:	mov    %eax,%ecx
    6b7e:	movabs $0x7fffffffffffffff,%rax
    6b88:	cmp    %rax,%r15
    6b8b:	je     6c20 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x350>
    6b91:	cmpb   $0x0,0x3(%rsp)
    6b96:	jne    6c20 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x350>
    6b9c:	movabs $0x112e0be826d694b3,%rax
    6ba6:	imul   %r15
    6ba9:	mov    %r15,%rax
    6bac:	sar    $0x3f,%rax
    6bb0:	sar    $0x1a,%rdx
    6bb4:	sub    %rax,%rdx
    6bb7:	imul   $0x3b9aca00,%rdx,%rax
    6bbe:	cmp    %rax,%r15
    6bc1:	jl     6c10 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x340>
    6bc3:	mov    %rdx,0x10(%rsp)
    6bc8:	mov    %r15,%rdx
    6bcb:	lea    0x10(%rsp),%r8
    6bd0:	sub    %rax,%rdx
    6bd3:	mov    %rdx,0x18(%rsp)
    6bd8:	sub    $0x8,%rsp
    6bdc:	mov    $0x89,%edx
    6be1:	mov    %rbx,%rsi
    6be4:	xor    %r9d,%r9d
    6be7:	push   $0x1
    6be9:	mov    $0xca,%edi
    6bee:	xor    %eax,%eax
    6bf0:	call   5050 <syscall@plt>
    6bf5:	mov    (%rbx),%edx
    6bf7:	xor    %edi,%edi
    6bf9:	mov    %edx,%eax
    6bfb:	pop    %rcx
    6bfc:	and    $0x20000,%eax
    6c01:	pop    %rsi
    6c02:	xor    %esi,%esi
    6c04:	jmp    6abd <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ed>
    6c09:	nopl   0x0(%rax)
    6c10:	sub    $0x1,%rdx
    6c14:	sub    $0x3b9aca00,%rax
    6c1a:	jmp    6bc3 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2f3>
    6c1c:	nopl   0x0(%rax)
    6c20:	xor    %r8d,%r8d
    6c23:	jmp    6bd8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x308>
    6c25:	nopl   (%rax)
    6c28:	test   $0x40000,%r14d
    6c2f:	je     6b5f <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x28f>
    6c35:	mov    %r14d,%ecx
    6c38:	jmp    6b7e <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2ae>
    6c3d:	nopl   (%rax)
    6c40:	ret
    6c41:	nopl   0x0(%rax)
    6c48:	mov    %esi,0x8(%rsp)
    6c4c:	mov    %edi,0x4(%rsp)
    6c50:	mov    %ecx,0xc(%rsp)
    6c54:	call   5340 <sched_yield@plt>
    6c59:	mov    (%rbx),%edx
    6c5b:	mov    %edx,%eax
    6c5d:	mov    0xc(%rsp),%r14d
    6c62:	mov    0x4(%rsp),%edi
    6c66:	and    $0x20000,%eax
    6c6b:	mov    0x8(%rsp),%esi
    6c6f:	jmp    6abd <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ed>
    6c74:	movb   $0x1,0x3(%rsp)
    6c79:	jmp    6ac6 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1f6>
    6c7e:	and    $0x20000,%eax
    6c83:	jmp    6abd <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ed>
    6c88:	nopl   0x0(%rax,%rax,1)

0000000000006c90 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)>:
    6c90:	test   %esi,%esi
    6c92:	jle    6ce8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x58>
    6c94:	push   %r15
    6c96:	push   %r14
    6c98:	push   %r13
    6c9a:	mov    %esi,%r13d
    6c9d:	push   %r12
    6c9f:	xor    %r12d,%r12d
    6ca2:	push   %rbp
    6ca3:	xor    %ebp,%ebp
    6ca5:	push   %rbx
    6ca6:	mov    %rdi,%rbx
    6ca9:	sub    $0x38,%rsp
    6cad:	nopl   (%rax)
    6cb0:	mov    $0x1ff,%edx
    6cb5:	mov    %r12d,%eax
    6cb8:	lock cmpxchg %edx,(%rbx)
    6cbc:	jne    6cf7 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x67>
    6cbe:	mov    $0x1ff,%eax
    6cc3:	lock cmpxchg %r12d,(%rbx)
    6cc8:	jne    7007 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x377>
    6cce:	add    $0x1,%ebp
    6cd1:	cmp    %ebp,%r13d
    6cd4:	jne    6cb0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6cd6:	add    $0x38,%rsp
    6cda:	pop    %rbx
    6cdb:	pop    %rbp
    6cdc:	pop    %r12
    6cde:	pop    %r13
    6ce0:	pop    %r14
    6ce2:	pop    %r15
    6ce4:	ret
    6ce5:	nopl   (%rax)
    6ce8:	ret
    6ce9:	mov    %eax,%edx
    6ceb:	or     $0x1ff,%edx
    6cf1:	lock cmpxchg %edx,(%rbx)
    6cf5:	je     6cbe <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e>
    6cf7:	test   $0x200001ff,%eax
    6cfc:	je     6ce9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x59>
    6cfe:	mov    (%rbx),%eax
    6d00:	xor    %r14d,%r14d
    6d03:	mov    %eax,%r15d
    6d06:	and    $0x20000000,%r15d
    6d0d:	test   $0x200001ff,%eax
    6d12:	je     6e00 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x170>
    6d18:	test   %r15d,%r15d
    6d1b:	jne    6e20 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x190>
    6d21:	mov    %eax,%edx
    6d23:	shr    $0x14,%edx
    6d26:	movzbl %dl,%edx
    6d29:	cmp    $0xff,%edx
    6d2f:	je     6ff0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x360>
    6d35:	mov    %eax,%edx
    6d37:	lea    0x100000(%rax),%ecx
    6d3d:	and    $0x1ff,%edx
    6d43:	cmp    $0x1ff,%edx
    6d49:	setne  %dl
    6d4c:	movzbl %dl,%edx
    6d4f:	shl    $0x1c,%edx
    6d52:	or     %ecx,%edx
    6d54:	lock cmpxchg %edx,(%rbx)
    6d58:	jne    6d03 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6d5a:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6d5f:	mov    (%rbx),%r14d
    6d62:	xor    %esi,%esi
    6d64:	xor    %edi,%edi
    6d66:	lea    0x186a0(%rax),%r10
    6d6d:	xor    %r11d,%r11d
    6d70:	mov    %r14d,%edx
    6d73:	and    $0x1ff,%edx
    6d79:	jne    6e40 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1b0>
    6d7f:	lea    -0x100000(%r14),%eax
    6d86:	mov    %eax,%edx
    6d88:	mov    %eax,%ecx
    6d8a:	and    $0xfffffff,%ecx
    6d90:	and    $0x7fffffff,%edx
    6d96:	test   $0xff00000,%eax
    6d9b:	mov    %r14d,%eax
    6d9e:	cmove  %ecx,%edx
    6da1:	mov    %edx,%ecx
    6da3:	and    $0xeffffe00,%ecx
    6da9:	or     $0x1ff,%ecx
    6daf:	lock cmpxchg %ecx,(%rbx)
    6db3:	mov    %eax,%r14d
    6db6:	jne    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6db8:	and    $0x20000000,%r14d
    6dbf:	je     6cbe <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e>
    6dc5:	and    $0x20000000,%edx
    6dcb:	jne    6cbe <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e>
    6dd1:	sub    $0x8,%rsp
    6dd5:	xor    %r9d,%r9d
    6dd8:	xor    %r8d,%r8d
    6ddb:	mov    $0x7fffffff,%ecx
    6de0:	push   $0x4
    6de2:	mov    $0x8a,%edx
    6de7:	mov    %rbx,%rsi
    6dea:	mov    $0xca,%edi
    6def:	xor    %eax,%eax
    6df1:	call   5050 <syscall@plt>
    6df6:	pop    %r11
    6df8:	pop    %r14
    6dfa:	jmp    6cbe <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e>
    6dff:	nop
    6e00:	mov    %eax,%edx
    6e02:	or     $0x1ff,%edx
    6e08:	lock cmpxchg %edx,(%rbx)
    6e0c:	je     6cbe <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2e>
    6e12:	jmp    6d03 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6e17:	nopw   0x0(%rax,%rax,1)
    6e20:	cmp    $0xf,%r14d
    6e24:	jg     6fb8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x328>
    6e2a:	pause
    6e2c:	add    $0x1,%r14d
    6e30:	mov    (%rbx),%eax
    6e32:	jmp    6d03 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6e37:	nopw   0x0(%rax,%rax,1)
    6e40:	cmp    %r15d,%r14d
    6e43:	je     6e60 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d0>
    6e45:	mov    %r14d,%r15d
    6e48:	xor    %esi,%esi
    6e4a:	cmp    $0x10,%edi
    6e4d:	je     6e65 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d5>
    6e4f:	pause
    6e51:	add    $0x1,%esi
    6e54:	add    $0x1,%edi
    6e57:	mov    (%rbx),%r14d
    6e5a:	jmp    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6e5f:	nop
    6e60:	cmp    $0x4,%esi
    6e63:	jne    6e4a <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1ba>
    6e65:	test   %r11b,%r11b
    6e68:	jne    6ed8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x248>
    6e6a:	mov    %edi,0x1c(%rsp)
    6e6e:	mov    %edx,0x18(%rsp)
    6e72:	mov    %r10,0x10(%rsp)
    6e77:	mov    %esi,0x8(%rsp)
    6e7b:	mov    %r11b,0x7(%rsp)
    6e80:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6e85:	mov    0x10(%rsp),%r10
    6e8a:	movzbl 0x7(%rsp),%r11d
    6e90:	mov    0x8(%rsp),%esi
    6e94:	mov    0x18(%rsp),%edx
    6e98:	cmp    %rax,%r10
    6e9b:	mov    0x1c(%rsp),%edi
    6e9f:	jg     6ed8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x248>
    6ea1:	test   $0x20000000,%r14d
    6ea8:	jne    6ffc <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x36c>
    6eae:	mov    %r14d,%edx
    6eb1:	mov    %r14d,%eax
    6eb4:	or     $0x20000000,%edx
    6eba:	lock cmpxchg %edx,(%rbx)
    6ebe:	mov    %eax,%r14d
    6ec1:	jne    6ea1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x211>
    6ec3:	or     $0x20000000,%r14d
    6eca:	mov    $0x1,%r11d
    6ed0:	jmp    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6ed5:	nopl   (%rax)
    6ed8:	mov    %r14d,%ecx
    6edb:	and    $0x3fffffff,%ecx
    6ee1:	mov    %ecx,%eax
    6ee3:	or     $0x50000000,%ecx
    6ee9:	or     $0x40000000,%eax
    6eee:	cmp    $0x1ff,%edx
    6ef4:	cmove  %eax,%ecx
    6ef7:	cmp    %ecx,%r14d
    6efa:	je     6f0c <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x27c>
    6efc:	mov    %r14d,%eax
    6eff:	lock cmpxchg %ecx,(%rbx)
    6f03:	mov    %eax,%r14d
    6f06:	jne    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6f0c:	movabs $0x7fffffffffffffff,%rax
    6f16:	cmp    %rax,%r10
    6f19:	je     6f20 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x290>
    6f1b:	test   %r11b,%r11b
    6f1e:	je     6f68 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2d8>
    6f20:	xor    %r8d,%r8d
    6f23:	mov    %r10,0x8(%rsp)
    6f28:	sub    $0x8,%rsp
    6f2c:	xor    %r9d,%r9d
    6f2f:	mov    %rbx,%rsi
    6f32:	mov    %r11b,0xf(%rsp)
    6f37:	mov    $0xca,%edi
    6f3c:	mov    $0x89,%edx
    6f41:	xor    %eax,%eax
    6f43:	push   $0x2
    6f45:	call   5050 <syscall@plt>
    6f4a:	mov    (%rbx),%r14d
    6f4d:	xor    %esi,%esi
    6f4f:	pop    %r9
    6f51:	xor    %edi,%edi
    6f53:	pop    %r10
    6f55:	movzbl 0x7(%rsp),%r11d
    6f5b:	mov    0x8(%rsp),%r10
    6f60:	jmp    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    6f65:	nopl   (%rax)
    6f68:	movabs $0x112e0be826d694b3,%rax
    6f72:	imul   %r10
    6f75:	mov    %r10,%rax
    6f78:	sar    $0x3f,%rax
    6f7c:	sar    $0x1a,%rdx
    6f80:	sub    %rax,%rdx
    6f83:	imul   $0x3b9aca00,%rdx,%rax
    6f8a:	cmp    %rax,%r10
    6f8d:	jge    6f99 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x309>
    6f8f:	sub    $0x1,%rdx
    6f93:	sub    $0x3b9aca00,%rax
    6f99:	mov    %rdx,0x20(%rsp)
    6f9e:	mov    %r10,%rdx
    6fa1:	lea    0x20(%rsp),%r8
    6fa6:	sub    %rax,%rdx
    6fa9:	mov    %rdx,0x28(%rsp)
    6fae:	jmp    6f23 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x293>
    6fb3:	nopl   0x0(%rax,%rax,1)
    6fb8:	sub    $0x8,%rsp
    6fbc:	mov    %eax,%ecx
    6fbe:	xor    %r9d,%r9d
    6fc1:	xor    %r8d,%r8d
    6fc4:	push   $0x4
    6fc6:	mov    $0x89,%edx
    6fcb:	mov    %rbx,%rsi
    6fce:	mov    $0xca,%edi
    6fd3:	xor    %eax,%eax
    6fd5:	xor    %r14d,%r14d
    6fd8:	call   5050 <syscall@plt>
    6fdd:	pop    %r15
    6fdf:	pop    %rax
    6fe0:	mov    (%rbx),%eax
    6fe2:	jmp    6d03 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6fe7:	nopw   0x0(%rax,%rax,1)
    6ff0:	call   5340 <sched_yield@plt>
    6ff5:	mov    (%rbx),%eax
    6ff7:	jmp    6d03 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x73>
    6ffc:	mov    $0x1,%r11d
    7002:	jmp    6d70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    7007:	mov    %eax,%edx
    7009:	shr    $0x9,%edx
    700c:	movzbl %dl,%edx
    700f:	test   $0x80000,%eax
    7014:	je     709b <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x40b>
    701a:	test   %edx,%edx
    701c:	jne    70b6 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x426>
    7022:	mov    %eax,%r14d
    7025:	and    $0xfffffe00,%r14d
    702c:	test   $0xff00000,%eax
    7031:	je     7046 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b6>
    7033:	test   $0x40000000,%eax
    7038:	je     7046 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b6>
    703a:	test   %r14d,%r14d
    703d:	js     7046 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b6>
    703f:	or     $0x80000000,%r14d
    7046:	lock cmpxchg %r14d,(%rbx)
    704b:	mov    %eax,%r15d
    704e:	jne    7007 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x377>
    7050:	test   $0x40000,%eax
    7055:	je     7060 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3d0>
    7057:	test   $0x40000,%r14d
    705e:	je     70cf <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x43f>
    7060:	test   %r14d,%r14d
    7063:	jns    6cce <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e>
    7069:	test   %r15d,%r15d
    706c:	js     6cce <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e>
    7072:	push   %rax
    7073:	mov    $0x1,%ecx
    7078:	mov    $0x8a,%edx
    707d:	xor    %r9d,%r9d
    7080:	push   $0x2
    7082:	xor    %r8d,%r8d
    7085:	mov    %rbx,%rsi
    7088:	mov    $0xca,%edi
    708d:	xor    %eax,%eax
    708f:	call   5050 <syscall@plt>
    7094:	pop    %rdx
    7095:	pop    %rcx
    7096:	jmp    6cce <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e>
    709b:	test   %edx,%edx
    709d:	je     7022 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x392>
    709f:	test   $0x30000000,%eax
    70a4:	jne    7022 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x392>
    70aa:	mov    %eax,%r14d
    70ad:	and    $0xfffbfe00,%r14d
    70b4:	jmp    7046 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b6>
    70b6:	mov    %eax,%r14d
    70b9:	and    $0xfff20000,%r14d
    70c0:	xor    $0x20000,%r14d
    70c7:	or     %edx,%r14d
    70ca:	jmp    7046 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b6>
    70cf:	push   %rsi
    70d0:	xor    %r8d,%r8d
    70d3:	mov    $0xca,%edi
    70d8:	xor    %r9d,%r9d
    70db:	push   $0x1
    70dd:	mov    $0x7fffffff,%ecx
    70e2:	mov    $0x8a,%edx
    70e7:	mov    %rbx,%rsi
    70ea:	xor    %eax,%eax
    70ec:	call   5050 <syscall@plt>
    70f1:	pop    %rdi
    70f2:	pop    %r8
    70f4:	jmp    7060 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3d0>
    70f9:	nopl   0x0(%rax)

