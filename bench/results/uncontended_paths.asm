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
    68d2:	jle    6cb0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e0>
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
    68f4:	and    $0x1ff,%edx
    68fa:	sub    $0x1fe,%edx
    6900:	cmp    $0x1,%edx
    6903:	jbe    6910 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x40>
    6905:	test   $0x30000000,%eax
    690a:	je     6ae0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x210>
    6910:	mov    (%rbx),%r14d
    6913:	mov    %r14d,%eax
    6916:	and    $0x1ff,%eax
    691b:	cmp    $0x1ff,%eax
    6920:	je     69f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6926:	mov    %r14d,%edx
    6929:	and    $0x30000000,%edx
    692f:	cmp    $0x1fe,%eax
    6934:	je     69e8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x118>
    693a:	test   %edx,%edx
    693c:	jne    69f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x120>
    6942:	lea    0x1(%r14),%edx
    6946:	mov    %r14d,%eax
    6949:	lock cmpxchg %edx,(%rbx)
    694d:	mov    %eax,%r14d
    6950:	jne    6913 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x43>
    6952:	mov    $0xffffffff,%eax
    6957:	lock xadd %eax,(%rbx)
    695b:	mov    %eax,%edx
    695d:	and    $0x1ff,%edx
    6963:	cmp    $0x1,%edx
    6966:	je     6988 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xb8>
    6968:	add    $0x1,%r13d
    696c:	cmp    %r13d,%ebp
    696f:	jne    68f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6975:	add    $0x28,%rsp
    6979:	pop    %rbx
    697a:	pop    %rbp
    697b:	pop    %r12
    697d:	pop    %r13
    697f:	pop    %r14
    6981:	pop    %r15
    6983:	ret
    6984:	nopl   0x0(%rax)
    6988:	test   $0x40000000,%eax
    698d:	je     6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    698f:	mov    (%rbx),%eax
    6991:	test   $0x1ff,%eax
    6996:	jne    6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    6998:	test   $0xff00000,%eax
    699d:	je     6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    699f:	test   $0x40000000,%eax
    69a4:	je     6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    69a6:	test   %eax,%eax
    69a8:	js     6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    69aa:	mov    %eax,%edx
    69ac:	or     $0x80000000,%edx
    69b2:	lock cmpxchg %edx,(%rbx)
    69b6:	jne    6991 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xc1>
    69b8:	sub    $0x8,%rsp
    69bc:	mov    $0x8a,%edx
    69c1:	xor    %r9d,%r9d
    69c4:	xor    %r8d,%r8d
    69c7:	push   $0x2
    69c9:	mov    $0x1,%ecx
    69ce:	mov    %rbx,%rsi
    69d1:	mov    $0xca,%edi
    69d6:	xor    %eax,%eax
    69d8:	call   5050 <syscall@plt>
    69dd:	pop    %rax
    69de:	pop    %rdx
    69df:	jmp    6968 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x98>
    69e1:	nopl   0x0(%rax)
    69e8:	test   %edx,%edx
    69ea:	je     6af8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x228>
    69f0:	mov    %r14d,%eax
    69f3:	shr    $0x9,%eax
    69f6:	movzbl %al,%eax
    69f9:	cmp    $0xff,%eax
    69fe:	je     6af8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x228>
    6a04:	lea    0x200(%r14),%edx
    6a0b:	mov    %r14d,%eax
    6a0e:	lock cmpxchg %edx,(%rbx)
    6a12:	mov    %eax,%r15d
    6a15:	mov    %eax,%r14d
    6a18:	jne    6913 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x43>
    6a1e:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6a23:	mov    (%rbx),%r12d
    6a26:	lea    0x186a0(%rax),%r10
    6a2d:	xor    %r12d,%r14d
    6a30:	and    $0x20000,%r14d
    6a37:	jne    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6a3d:	mov    %r12d,%eax
    6a40:	xor    %ecx,%ecx
    6a42:	xor    %r14d,%r14d
    6a45:	and    $0x1ff,%eax
    6a4a:	cmp    $0x1ff,%eax
    6a4f:	je     6ab7 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e7>
    6a51:	test   $0x30000000,%r12d
    6a58:	jne    6ab7 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e7>
    6a5a:	cmp    $0x1fe,%eax
    6a5f:	je     6c80 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3b0>
    6a65:	lea    -0x200(%r12),%eax
    6a6d:	mov    %eax,%edx
    6a6f:	and    $0xfff3ffff,%edx
    6a75:	test   $0x1fe00,%eax
    6a7a:	cmove  %edx,%eax
    6a7d:	lea    0x1(%rax),%edx
    6a80:	mov    %r12d,%eax
    6a83:	lock cmpxchg %edx,(%rbx)
    6a87:	mov    %eax,%r12d
    6a8a:	je     6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6a90:	mov    %r15d,%eax
    6a93:	xor    %r12d,%eax
    6a96:	test   $0x20000,%eax
    6a9b:	jne    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6aa1:	nopl   0x0(%rax)
    6aa8:	mov    %r12d,%eax
    6aab:	and    $0x1ff,%eax
    6ab0:	cmp    $0x1ff,%eax
    6ab5:	jne    6a51 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x181>
    6ab7:	cmp    $0x80,%ecx
    6abd:	je     6b08 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x238>
    6abf:	pause
    6ac1:	mov    %r15d,%eax
    6ac4:	add    $0x1,%ecx
    6ac7:	mov    (%rbx),%r12d
    6aca:	xor    %r12d,%eax
    6acd:	test   $0x20000,%eax
    6ad2:	je     6aa8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d8>
    6ad4:	jmp    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6ad9:	nopl   0x0(%rax)
    6ae0:	lea    0x1(%rax),%edx
    6ae3:	lock cmpxchg %edx,(%rbx)
    6ae7:	je     6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6aed:	jmp    68f2 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x22>
    6af2:	nopw   0x0(%rax,%rax,1)
    6af8:	call   5340 <sched_yield@plt>
    6afd:	mov    (%rbx),%r14d
    6b00:	jmp    6913 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x43>
    6b05:	nopl   (%rax)
    6b08:	test   %r14b,%r14b
    6b0b:	je     6be0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x310>
    6b11:	test   $0x40000,%r12d
    6b18:	jne    6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    6b1e:	mov    %r12d,%edx
    6b21:	mov    %r12d,%eax
    6b24:	or     $0x40000,%edx
    6b2a:	lock cmpxchg %edx,(%rbx)
    6b2e:	mov    %eax,%r12d
    6b31:	jne    6a90 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1c0>
    6b37:	or     $0x40000,%r12d
    6b3e:	movabs $0x7fffffffffffffff,%rax
    6b48:	cmp    %rax,%r10
    6b4b:	je     6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    6b51:	test   %r14b,%r14b
    6b54:	jne    6c40 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x370>
    6b5a:	movabs $0x112e0be826d694b3,%rax
    6b64:	imul   %r10
    6b67:	mov    %r10,%rax
    6b6a:	sar    $0x3f,%rax
    6b6e:	sar    $0x1a,%rdx
    6b72:	sub    %rax,%rdx
    6b75:	imul   $0x3b9aca00,%rdx,%rax
    6b7c:	cmp    %rax,%r10
    6b7f:	jl     6c68 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x398>
    6b85:	mov    %rdx,0x10(%rsp)
    6b8a:	mov    %r10,%rdx
    6b8d:	lea    0x10(%rsp),%r8
    6b92:	sub    %rax,%rdx
    6b95:	mov    %rdx,0x18(%rsp)
    6b9a:	mov    %r10,(%rsp)
    6b9e:	sub    $0x8,%rsp
    6ba2:	mov    %r12d,%ecx
    6ba5:	mov    %rbx,%rsi
    6ba8:	push   $0x1
    6baa:	xor    %r9d,%r9d
    6bad:	mov    $0x89,%edx
    6bb2:	mov    $0xca,%edi
    6bb7:	xor    %eax,%eax
    6bb9:	call   5050 <syscall@plt>
    6bbe:	mov    (%rbx),%r12d
    6bc1:	mov    %r15d,%eax
    6bc4:	xor    %r12d,%eax
    6bc7:	pop    %rcx
    6bc8:	xor    %ecx,%ecx
    6bca:	pop    %rsi
    6bcb:	mov    (%rsp),%r10
    6bcf:	test   $0x20000,%eax
    6bd4:	je     6aa8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d8>
    6bda:	jmp    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6bdf:	nop
    6be0:	mov    %ecx,0xc(%rsp)
    6be4:	mov    %r10,(%rsp)
    6be8:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6bed:	mov    (%rsp),%r10
    6bf1:	mov    0xc(%rsp),%ecx
    6bf5:	cmp    %rax,%r10
    6bf8:	jg     6c50 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x380>
    6bfa:	test   $0x80000,%r12d
    6c01:	jne    6cb1 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e1>
    6c07:	mov    %r12d,%edx
    6c0a:	mov    %r12d,%eax
    6c0d:	or     $0x80000,%edx
    6c13:	lock cmpxchg %edx,(%rbx)
    6c17:	mov    %eax,%r12d
    6c1a:	jne    6bfa <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32a>
    6c1c:	or     $0x80000,%r12d
    6c23:	mov    %r15d,%eax
    6c26:	mov    $0x1,%r14d
    6c2c:	xor    %r12d,%eax
    6c2f:	test   $0x20000,%eax
    6c34:	je     6aa8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d8>
    6c3a:	jmp    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6c3f:	nop
    6c40:	xor    %r8d,%r8d
    6c43:	jmp    6b9a <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2ca>
    6c48:	nopl   0x0(%rax,%rax,1)
    6c50:	test   $0x40000,%r12d
    6c57:	je     6b1e <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x24e>
    6c5d:	jmp    6b3e <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x26e>
    6c62:	nopw   0x0(%rax,%rax,1)
    6c68:	sub    $0x1,%rdx
    6c6c:	sub    $0x3b9aca00,%rax
    6c72:	jmp    6b85 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2b5>
    6c77:	nopw   0x0(%rax,%rax,1)
    6c80:	mov    %ecx,0xc(%rsp)
    6c84:	mov    %r10,(%rsp)
    6c88:	call   5340 <sched_yield@plt>
    6c8d:	mov    (%rbx),%r12d
    6c90:	mov    %r15d,%eax
    6c93:	xor    %r12d,%eax
    6c96:	mov    (%rsp),%r10
    6c9a:	mov    0xc(%rsp),%ecx
    6c9e:	test   $0x20000,%eax
    6ca3:	je     6aa8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1d8>
    6ca9:	jmp    6952 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x82>
    6cae:	xchg   %ax,%ax
    6cb0:	ret
    6cb1:	mov    $0x1,%r14d
    6cb7:	jmp    6a90 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1c0>
    6cbc:	nopl   0x0(%rax)

0000000000006cc0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)>:
    6cc0:	test   %esi,%esi
    6cc2:	jle    7100 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x440>
    6cc8:	push   %r15
    6cca:	push   %r14
    6ccc:	push   %r13
    6cce:	xor    %r13d,%r13d
    6cd1:	push   %r12
    6cd3:	mov    %esi,%r12d
    6cd6:	push   %rbp
    6cd7:	mov    %rdi,%rbp
    6cda:	push   %rbx
    6cdb:	sub    $0x28,%rsp
    6cdf:	nop
    6ce0:	xor    %eax,%eax
    6ce2:	test   $0x200001ff,%eax
    6ce7:	je     6ea0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1e0>
    6ced:	mov    0x0(%rbp),%eax
    6cf0:	xor    %ebx,%ebx
    6cf2:	mov    %eax,%edx
    6cf4:	and    $0x20000000,%edx
    6cfa:	test   $0x200001ff,%eax
    6cff:	je     6f08 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x248>
    6d05:	test   %edx,%edx
    6d07:	jne    6f20 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x260>
    6d0d:	mov    %eax,%edx
    6d0f:	shr    $0x14,%edx
    6d12:	movzbl %dl,%edx
    6d15:	cmp    $0xff,%edx
    6d1b:	je     7090 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3d0>
    6d21:	lea    0x100000(%rax),%edx
    6d27:	lock cmpxchg %edx,0x0(%rbp)
    6d2c:	jne    6cf2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32>
    6d2e:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    6d33:	mov    0x0(%rbp),%r15d
    6d37:	xor    %esi,%esi
    6d39:	xor    %r14d,%r14d
    6d3c:	lea    0x186a0(%rax),%rbx
    6d43:	mov    %r15d,%edx
    6d46:	and    $0x1ff,%edx
    6d4c:	je     6d6e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xae>
    6d4e:	cmp    $0x80,%esi
    6d54:	je     6f48 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x288>
    6d5a:	pause
    6d5c:	add    $0x1,%esi
    6d5f:	mov    0x0(%rbp),%r15d
    6d63:	mov    %r15d,%edx
    6d66:	and    $0x1ff,%edx
    6d6c:	jne    6d4e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x8e>
    6d6e:	lea    -0x100000(%r15),%ecx
    6d75:	mov    %ecx,%edx
    6d77:	mov    %ecx,%eax
    6d79:	and    $0xfffffff,%eax
    6d7e:	and    $0x7fffffff,%edx
    6d84:	and    $0xff00000,%ecx
    6d8a:	cmove  %eax,%edx
    6d8d:	mov    %r15d,%eax
    6d90:	mov    %edx,%ecx
    6d92:	and    $0xeffffe00,%ecx
    6d98:	or     $0x1ff,%ecx
    6d9e:	lock cmpxchg %ecx,0x0(%rbp)
    6da3:	mov    %eax,%r15d
    6da6:	jne    6d43 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x83>
    6da8:	and    $0x20000000,%r15d
    6daf:	je     6dc0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x100>
    6db1:	and    $0x20000000,%edx
    6db7:	je     7058 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x398>
    6dbd:	nopl   (%rax)
    6dc0:	mov    $0x1ff,%eax
    6dc5:	mov    %eax,%edx
    6dc7:	mov    %eax,%ebx
    6dc9:	shr    $0x9,%edx
    6dcc:	and    $0xfffffe00,%ebx
    6dd2:	movzbl %dl,%edx
    6dd5:	test   $0x80000,%eax
    6dda:	je     6e48 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x188>
    6ddc:	test   %edx,%edx
    6dde:	jne    6ec0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x200>
    6de4:	test   $0xff00000,%ebx
    6dea:	je     6e08 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x148>
    6dec:	test   $0x40000000,%ebx
    6df2:	je     6e08 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x148>
    6df4:	mov    %ebx,%edx
    6df6:	or     $0x80000000,%edx
    6dfc:	test   %ebx,%ebx
    6dfe:	cmovns %edx,%ebx
    6e01:	nopl   0x0(%rax)
    6e08:	lock cmpxchg %ebx,0x0(%rbp)
    6e0d:	mov    %eax,%r14d
    6e10:	jne    6dc5 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x105>
    6e12:	test   $0x40000,%eax
    6e17:	je     6e25 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x165>
    6e19:	test   $0x40000,%ebx
    6e1f:	je     6ed8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x218>
    6e25:	test   %ebx,%ebx
    6e27:	js     6e70 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x1b0>
    6e29:	add    $0x1,%r13d
    6e2d:	cmp    %r13d,%r12d
    6e30:	jne    6ce0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    6e36:	add    $0x28,%rsp
    6e3a:	pop    %rbx
    6e3b:	pop    %rbp
    6e3c:	pop    %r12
    6e3e:	pop    %r13
    6e40:	pop    %r14
    6e42:	pop    %r15
    6e44:	ret
    6e45:	nopl   (%rax)
    6e48:	test   %edx,%edx
    6e4a:	je     6de4 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x124>
    6e4c:	test   $0x30000000,%eax
    6e51:	jne    6de4 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x124>
    6e53:	mov    %eax,%edx
    6e55:	and    $0xfffbfe00,%edx
    6e5b:	test   $0x40000,%eax
    6e60:	cmovne %edx,%ebx
    6e63:	jmp    6de4 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x124>
    6e68:	nopl   0x0(%rax,%rax,1)
    6e70:	test   %r14d,%r14d
    6e73:	js     6e29 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x169>
    6e75:	sub    $0x8,%rsp
    6e79:	mov    $0x8a,%edx
    6e7e:	xor    %r9d,%r9d
    6e81:	xor    %r8d,%r8d
    6e84:	push   $0x2
    6e86:	mov    $0x1,%ecx
    6e8b:	mov    %rbp,%rsi
    6e8e:	mov    $0xca,%edi
    6e93:	xor    %eax,%eax
    6e95:	call   5050 <syscall@plt>
    6e9a:	pop    %rax
    6e9b:	pop    %rdx
    6e9c:	jmp    6e29 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x169>
    6e9e:	xchg   %ax,%ax
    6ea0:	mov    %eax,%edx
    6ea2:	or     $0x1ff,%edx
    6ea8:	lock cmpxchg %edx,0x0(%rbp)
    6ead:	je     6dc0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x100>
    6eb3:	jmp    6ce2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x22>
    6eb8:	nopl   0x0(%rax,%rax,1)
    6ec0:	mov    %eax,%ebx
    6ec2:	and    $0xfff20000,%ebx
    6ec8:	xor    $0x20000,%ebx
    6ece:	or     %edx,%ebx
    6ed0:	jmp    6e08 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x148>
    6ed5:	nopl   (%rax)
    6ed8:	sub    $0x8,%rsp
    6edc:	mov    $0x7fffffff,%ecx
    6ee1:	mov    %rbp,%rsi
    6ee4:	xor    %r9d,%r9d
    6ee7:	push   $0x1
    6ee9:	xor    %r8d,%r8d
    6eec:	mov    $0x8a,%edx
    6ef1:	mov    $0xca,%edi
    6ef6:	xor    %eax,%eax
    6ef8:	call   5050 <syscall@plt>
    6efd:	pop    %rcx
    6efe:	pop    %rsi
    6eff:	jmp    6e25 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x165>
    6f04:	nopl   0x0(%rax)
    6f08:	mov    %eax,%edx
    6f0a:	or     $0x1ff,%edx
    6f10:	lock cmpxchg %edx,0x0(%rbp)
    6f15:	je     6dc0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x100>
    6f1b:	jmp    6cf2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32>
    6f20:	cmp    $0x7f,%ebx
    6f23:	jg     7028 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x368>
    6f29:	pause
    6f2b:	add    $0x1,%ebx
    6f2e:	mov    0x0(%rbp),%eax
    6f31:	jmp    6cf2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32>
    6f36:	mov    %eax,%edx
    6f38:	and    $0x1ff,%edx
    6f3e:	je     6d6e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xae>
    6f44:	nopl   0x0(%rax)
    6f48:	test   %r14b,%r14b
    6f4b:	je     70a0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3e0>
    6f51:	mov    %r15d,%ecx
    6f54:	and    $0x3fffffff,%ecx
    6f5a:	mov    %ecx,%eax
    6f5c:	or     $0x50000000,%ecx
    6f62:	or     $0x40000000,%eax
    6f67:	cmp    $0x1ff,%edx
    6f6d:	cmove  %eax,%ecx
    6f70:	cmp    %ecx,%r15d
    6f73:	je     6f82 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2c2>
    6f75:	mov    %r15d,%eax
    6f78:	lock cmpxchg %ecx,0x0(%rbp)
    6f7d:	mov    %eax,%r15d
    6f80:	jne    6f36 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x276>
    6f82:	test   %r14b,%r14b
    6f85:	jne    6f96 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2d6>
    6f87:	movabs $0x7fffffffffffffff,%rax
    6f91:	cmp    %rax,%rbx
    6f94:	jne    6fd8 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x318>
    6f96:	xor    %r8d,%r8d
    6f99:	sub    $0x8,%rsp
    6f9d:	mov    %rbp,%rsi
    6fa0:	mov    $0xca,%edi
    6fa5:	xor    %r9d,%r9d
    6fa8:	push   $0x2
    6faa:	mov    $0x89,%edx
    6faf:	xor    %eax,%eax
    6fb1:	call   5050 <syscall@plt>
    6fb6:	mov    0x0(%rbp),%r15d
    6fba:	xor    %esi,%esi
    6fbc:	pop    %rdi
    6fbd:	pop    %r8
    6fbf:	test   $0x1ff,%r15d
    6fc6:	je     6d6e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xae>
    6fcc:	jmp    6d5a <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x9a>
    6fd1:	nopl   0x0(%rax)
    6fd8:	movabs $0x112e0be826d694b3,%rax
    6fe2:	imul   %rbx
    6fe5:	mov    %rbx,%rax
    6fe8:	sar    $0x3f,%rax
    6fec:	sar    $0x1a,%rdx
    6ff0:	sub    %rax,%rdx
    6ff3:	imul   $0x3b9aca00,%rdx,%rax
    6ffa:	cmp    %rax,%rbx
    6ffd:	jge    7009 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x349>
    6fff:	sub    $0x1,%rdx
    7003:	sub    $0x3b9aca00,%rax
    7009:	mov    %rdx,0x10(%rsp)
    700e:	mov    %rbx,%rdx
    7011:	lea    0x10(%rsp),%r8
    7016:	sub    %rax,%rdx
    7019:	mov    %rdx,0x18(%rsp)
    701e:	jmp    6f99 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x2d9>
    7023:	nopl   0x0(%rax,%rax,1)
    7028:	sub    $0x8,%rsp
    702c:	mov    %eax,%ecx
    702e:	xor    %r9d,%r9d
    7031:	xor    %r8d,%r8d
    7034:	push   $0x4
    7036:	mov    $0x89,%edx
    703b:	mov    %rbp,%rsi
    703e:	mov    $0xca,%edi
    7043:	xor    %eax,%eax
    7045:	call   5050 <syscall@plt>
    704a:	pop    %r11
    704c:	pop    %rbx
    704d:	xor    %ebx,%ebx
    704f:	jmp    6f2e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x26e>
    7054:	nopl   0x0(%rax)
    7058:	sub    $0x8,%rsp
    705c:	xor    %r9d,%r9d
    705f:	xor    %r8d,%r8d
    7062:	mov    $0x7fffffff,%ecx
    7067:	push   $0x4
    7069:	mov    $0x8a,%edx
    706e:	mov    %rbp,%rsi
    7071:	mov    $0xca,%edi
    7076:	xor    %eax,%eax
    7078:	call   5050 <syscall@plt>
    707d:	pop    %r9
    707f:	pop    %r10
    7081:	jmp    6dc0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x100>
    7086:	cs nopw 0x0(%rax,%rax,1)
    7090:	call   5340 <sched_yield@plt>
    7095:	mov    0x0(%rbp),%eax
    7098:	jmp    6cf2 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x32>
    709d:	nopl   (%rax)
    70a0:	mov    %edx,0xc(%rsp)
    70a4:	mov    %esi,0x8(%rsp)
    70a8:	call   5320 <std::chrono::_V2::steady_clock::now()@plt>
    70ad:	mov    0x8(%rsp),%esi
    70b1:	mov    0xc(%rsp),%edx
    70b5:	cmp    %rax,%rbx
    70b8:	jg     6f51 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x291>
    70be:	test   $0x20000000,%r15d
    70c5:	jne    7101 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x441>
    70c7:	mov    %r15d,%edx
    70ca:	mov    %r15d,%eax
    70cd:	or     $0x20000000,%edx
    70d3:	lock cmpxchg %edx,0x0(%rbp)
    70d8:	mov    %eax,%r15d
    70db:	jne    70be <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x3fe>
    70dd:	or     $0x20000000,%r15d
    70e4:	and    $0x1ff,%eax
    70e9:	mov    $0x1,%r14d
    70ef:	mov    %eax,%edx
    70f1:	je     6d6e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0xae>
    70f7:	jmp    6f51 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x291>
    70fc:	nopl   0x0(%rax)
    7100:	ret
    7101:	mov    $0x1,%r14d
    7107:	jmp    6d43 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::FairSharedMutex, &bench::kFairName>&, int)+0x83>
    710c:	nopl   0x0(%rax)

