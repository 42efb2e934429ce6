0000000000005db7 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>:
    5db7:	lea    0xf(%rsp),%rsi
    5dbc:	mov    %rbx,%rdi
    5dbf:	call   5b6e <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireShared<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    5dc4:	jmp    7dbb <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x6b>
    5dc9:	nop

0000000000006127 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>:
    6127:	mov    %eax,%esi
    6129:	mov    %rbp,%rdi
    612c:	call   6620 <fair_shared_mutex_detail::protocol_v2::FairSharedMutex::leaveAsWriter(unsigned int)>
    6131:	jmp    7ed4 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x94>
    6136:	lea    0x50(%rsp),%rsi
    613b:	mov    %rbp,%rdi
    613e:	call   5dca <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireExclusive<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    6143:	jmp    7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>

0000000000006148 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>:
    6148:	mov    %eax,%esi
    614a:	mov    %rdi,0x8(%rsp)
    614f:	call   6620 <fair_shared_mutex_detail::protocol_v2::FairSharedMutex::leaveAsWriter(unsigned int)>
    6154:	mov    0x8(%rsp),%rdi
    6159:	jmp    81b6 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x36>
    615e:	lea    0x1f(%rsp),%rsi
    6163:	mov    %rdi,0x8(%rsp)
    6168:	call   5dca <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireExclusive<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    616d:	mov    0x8(%rsp),%rdi
    6172:	jmp    81a9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x29>

000000000000660d <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>:
    660d:	lea    0x1f(%rsp),%rsi
    6612:	mov    %rbx,%rdi
    6615:	call   5b6e <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireShared<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    661a:	jmp    e34b <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x10b>
    661f:	nop

0000000000006fd0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    6fd0:	test   %esi,%esi
    6fd2:	jle    7020 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    6fd4:	push   %r13
    6fd6:	mov    $0x80000000,%r13d
    6fdc:	push   %r12
    6fde:	mov    %esi,%r12d
    6fe1:	push   %rbp
    6fe2:	xor    %ebp,%ebp
    6fe4:	push   %rbx
    6fe5:	mov    %rdi,%rbx
    6fe8:	sub    $0x8,%rsp
    6fec:	nopl   0x0(%rax)
    6ff0:	mov    (%rbx),%edx
    6ff2:	test   %edx,%edx
    6ff4:	jne    7018 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    6ff6:	mov    %edx,%eax
    6ff8:	lock cmpxchg %r13d,(%rbx)
    6ffd:	jne    6ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    6fff:	xchg   %edx,(%rbx)
    7001:	add    $0x1,%ebp
    7004:	cmp    %ebp,%r12d
    7007:	jne    6ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    7009:	add    $0x8,%rsp
    700d:	pop    %rbx
    700e:	pop    %rbp
    700f:	pop    %r12
    7011:	pop    %r13
    7013:	ret
    7014:	nopl   0x0(%rax)
    7018:	call   5370 <sched_yield@plt>
    701d:	jmp    6ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    701f:	nop
    7020:	ret
    7021:	data16 cs nopw 0x0(%rax,%rax,1)
    702c:	nopl   0x0(%rax)

0000000000007030 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    7030:	xor    %eax,%eax
    7032:	test   %esi,%esi
    7034:	jle    704f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    7036:	cs nopw 0x0(%rax,%rax,1)
    7040:	lock addl $0x1,(%rdi)
    7044:	lock subl $0x1,(%rdi)
    7048:	add    $0x1,%eax
    704b:	cmp    %eax,%esi
    704d:	jne    7040 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    704f:	ret

00000000000070d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    70d0:	test   %esi,%esi
    70d2:	jle    7110 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    70d4:	push   %r12
    70d6:	mov    %esi,%r12d
    70d9:	push   %rbp
    70da:	xor    %ebp,%ebp
    70dc:	push   %rbx
    70dd:	mov    %rdi,%rbx
    70e0:	mov    (%rbx),%eax
    70e2:	test   %eax,%eax
    70e4:	js     7100 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    70e6:	lea    0x1(%rax),%edx
    70e9:	lock cmpxchg %edx,(%rbx)
    70ed:	jne    70e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    70ef:	lock subl $0x1,(%rbx)
    70f3:	add    $0x1,%ebp
    70f6:	cmp    %ebp,%r12d
    70f9:	jne    70e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    70fb:	pop    %rbx
    70fc:	pop    %rbp
    70fd:	pop    %r12
    70ff:	ret
    7100:	call   5370 <sched_yield@plt>
    7105:	jmp    70e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    7107:	nopw   0x0(%rax,%rax,1)
    7110:	ret
    7111:	nop
    7112:	data16 cs nopw 0x0(%rax,%rax,1)
    711d:	nopl   (%rax)

0000000000007190 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    7190:	xor    %eax,%eax
    7192:	test   %esi,%esi
    7194:	jle    71af <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    7196:	cs nopw 0x0(%rax,%rax,1)
    71a0:	lock addl $0x1,(%rdi)
    71a4:	lock subl $0x1,(%rdi)
    71a8:	add    $0x1,%eax
    71ab:	cmp    %eax,%esi
    71ad:	jne    71a0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    71af:	ret

0000000000007d50 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)>:
    7d50:	test   %esi,%esi
    7d52:	jle    7e38 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xe8>
    7d58:	movabs $0x9e3779b97f4a7c15,%rax
    7d62:	push   %r15
    7d64:	push   %r14
    7d66:	lea    0x21153(%rip),%r14        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    7d6d:	push   %r13
    7d6f:	mov    %rdi,%r13
    7d72:	shr    $0x2,%r13
    7d76:	push   %r12
    7d78:	mov    %esi,%r12d
    7d7b:	imul   %rax,%r13
    7d7f:	push   %rbp
    7d80:	xor    %ebp,%ebp
    7d82:	push   %rbx
    7d83:	mov    %rdi,%rbx
    7d86:	shr    $0x39,%r13
    7d8a:	shl    $0x6,%r13
    7d8e:	sub    $0x18,%rsp
    7d92:	lea    0x14(%r14,%r13,1),%r15
    7d97:	nopw   0x0(%rax,%rax,1)
    7da0:	mov    (%rbx),%eax
    7da2:	mov    %eax,%edx
    7da4:	and    $0x300001ff,%edx
    7daa:	cmp    $0x1fd,%edx
    7db0:	ja     7e30 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    7db2:	lea    0x1(%rax),%edx
    7db5:	lock cmpxchg %edx,(%rbx)
    7db9:	jne    7da2 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x52>
    7dbb:	mov    $0xffffffff,%eax
    7dc0:	lock xadd %eax,(%rbx)
    7dc4:	and    $0x400001ff,%eax
    7dc9:	cmp    $0x40000001,%eax
    7dce:	je     7df0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xa0>
    7dd0:	add    $0x1,%ebp
    7dd3:	cmp    %ebp,%r12d
    7dd6:	jne    7da0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    7dd8:	add    $0x18,%rsp
    7ddc:	pop    %rbx
    7ddd:	pop    %rbp
    7dde:	pop    %r12
    7de0:	pop    %r13
    7de2:	pop    %r14
    7de4:	pop    %r15
    7de6:	ret
    7de7:	nopw   0x0(%rax,%rax,1)
    7df0:	lock orq $0x0,(%rsp)
    7df6:	mov    (%r15),%eax
    7df9:	test   %eax,%eax
    7dfb:	je     7dd0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x80>
    7dfd:	lea    0x4(%r14,%r13,1),%rsi
    7e02:	lock addl $0x1,(%rsi)
    7e06:	mov    $0x81,%edx
    7e0b:	xor    %r9d,%r9d
    7e0e:	xor    %r8d,%r8d
    7e11:	mov    $0x7fffffff,%ecx
    7e16:	mov    $0xca,%edi
    7e1b:	xor    %eax,%eax
    7e1d:	sub    $0x8,%rsp
    7e21:	push   $0x0
    7e23:	call   5050 <syscall@plt>
    7e28:	pop    %rax
    7e29:	pop    %rdx
    7e2a:	jmp    7dd0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x80>
    7e2c:	nopl   0x0(%rax)
    7e30:	jmp    5db7 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>
    7e35:	nopl   (%rax)
    7e38:	ret
    7e39:	nopl   0x0(%rax)

0000000000007e40 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)>:
    7e40:	test   %esi,%esi
    7e42:	jle    813a <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2fa>
    7e48:	movabs $0x9e3779b97f4a7c15,%r8
    7e52:	push   %r15
    7e54:	lea    0x10c25(%rip),%rax        # 18a80 <read_mostly_shared_mutex::protocol_v1::visibleReaders>
    7e5b:	imul   %rdi,%r8
    7e5f:	push   %r14
    7e61:	mov    %rdi,%r14
    7e64:	push   %r13
    7e66:	xor    %r13d,%r13d
    7e69:	push   %r12
    7e6b:	push   %rbp
    7e6c:	shr    $0x3d,%r8
    7e70:	lea    0x40(%rdi),%rbp
    7e74:	push   %rbx
    7e75:	lea    (%rax,%r8,8),%rax
    7e79:	sub    $0x68,%rsp
    7e7d:	mov    %rax,0x40(%rsp)
    7e82:	lea    0x50(%rsp),%rbx
    7e87:	mov    %r8,0x48(%rsp)
    7e8c:	mov    %esi,0x14(%rsp)
    7e90:	jmp    7ee3 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xa3>
    7e92:	nopw   0x0(%rax,%rax,1)
    7e98:	xor    %eax,%eax
    7e9a:	mov    $0x1ff,%edx
    7e9f:	lock cmpxchg %edx,0x0(%rbp)
    7ea4:	jne    814e <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x30e>
    7eaa:	movq   $0x0,(%rsp)
    7eb2:	xor    %r12d,%r12d
    7eb5:	mov    (%r14),%rsi
    7eb8:	mov    %rsi,0x8(%rsp)
    7ebd:	test   %rsi,%rsi
    7ec0:	jne    7f20 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xe0>
    7ec2:	mov    $0x1ff,%eax
    7ec7:	xor    %ecx,%ecx
    7ec9:	lock cmpxchg %ecx,0x0(%rbp)
    7ece:	jne    6127 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>
    7ed4:	add    $0x1,%r13d
    7ed8:	cmp    %r13d,0x14(%rsp)
    7edd:	je     80c1 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x281>
    7ee3:	mov    (%r14),%r12
    7ee6:	test   %r12,%r12
    7ee9:	jg     7e98 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x58>
    7eeb:	movq   $0x0,(%rsp)
    7ef3:	xor    %r12d,%r12d
    7ef6:	xor    %eax,%eax
    7ef8:	mov    $0x1ff,%ecx
    7efd:	lock cmpxchg %ecx,0x0(%rbp)
    7f02:	je     7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>
    7f04:	test   $0x200001ff,%eax
    7f09:	jne    6136 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]+0xf>
    7f0f:	mov    %eax,%edx
    7f11:	or     $0x1ff,%edx
    7f17:	lock cmpxchg %edx,0x0(%rbp)
    7f1c:	je     7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>
    7f1e:	jmp    7f04 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc4>
    7f20:	mov    %rsi,0x20(%rsp)
    7f25:	xor    %eax,%eax
    7f27:	xchg   %rax,(%r14)
    7f2a:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    7f2f:	mov    %rax,0x18(%rsp)
    7f34:	mov    0x20f46(%rip),%eax        # 28e80 <read_mostly_shared_mutex::protocol_v1::visibleReaders+0x10400>
    7f3a:	test   %eax,%eax
    7f3c:	mov    0x20(%rsp),%rsi
    7f41:	je     8005 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1c5>
    7f47:	mov    0x48(%rsp),%rcx
    7f4c:	mov    0x40(%rsp),%r15
    7f51:	mov    %r13d,0x20(%rsp)
    7f56:	mov    %r12,0x28(%rsp)
    7f5b:	lea    (%rcx,%rax,8),%rax
    7f5f:	mov    %rsi,0x30(%rsp)
    7f64:	lea    0x10b15(%rip),%rcx        # 18a80 <read_mostly_shared_mutex::protocol_v1::visibleReaders>
    7f6b:	lea    (%rcx,%rax,8),%rax
    7f6f:	mov    %rbp,0x38(%rsp)
    7f74:	mov    %r15,%rbp
    7f77:	mov    %rax,%r15
    7f7a:	nopw   0x0(%rax,%rax,1)
    7f80:	xor    %r13d,%r13d
    7f83:	mov    $0x3e8,%r12d
    7f89:	jmp    7f96 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x156>
    7f8b:	nopl   0x0(%rax,%rax,1)
    7f90:	pause
    7f92:	add    $0x1,%r13d
    7f96:	mov    0x0(%rbp),%rax
    7f9a:	cmp    %rax,%r14
    7f9d:	jne    7fe8 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1a8>
    7f9f:	cmp    $0x3f,%r13d
    7fa3:	jbe    7f90 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x150>
    7fa5:	cmp    $0x4f,%r13d
    7fa9:	ja     7fb8 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x178>
    7fab:	call   5370 <sched_yield@plt>
    7fb0:	jmp    7f92 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x152>
    7fb2:	nopw   0x0(%rax,%rax,1)
    7fb8:	xor    %esi,%esi
    7fba:	mov    %rbx,%rdi
    7fbd:	mov    %r12,0x58(%rsp)
    7fc2:	add    %r12,%r12
    7fc5:	movq   $0x0,0x50(%rsp)
    7fce:	call   50b0 <nanosleep@plt>
    7fd3:	mov    $0xf4240,%eax
    7fd8:	cmp    %rax,%r12
    7fdb:	cmovg  %rax,%r12
    7fdf:	jmp    7f92 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x152>
    7fe1:	nopl   0x0(%rax)
    7fe8:	add    $0x40,%rbp
    7fec:	cmp    %rbp,%r15
    7fef:	jne    7f80 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x140>
    7ff1:	mov    0x20(%rsp),%r13d
    7ff6:	mov    0x28(%rsp),%r12
    7ffb:	mov    0x30(%rsp),%rsi
    8000:	mov    0x38(%rsp),%rbp
    8005:	mov    %rsi,0x20(%rsp)
    800a:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    800f:	mov    0x20(%rsp),%rsi
    8014:	mov    %rax,%rdx
    8017:	mov    %rax,%rdi
    801a:	mov    0x18(%rsp),%rax
    801f:	sub    %rax,%rdx
    8022:	test   %rsi,%rsi
    8025:	jle    80d0 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x290>
    802b:	mov    0x18(%rsp),%rax
    8030:	mov    0x8(%rsp),%rcx
    8035:	lea    (%rdx,%rdx,1),%rsi
    8039:	sub    %rcx,%rax
    803c:	cmp    %rsi,%rax
    803f:	jge    80ec <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2ac>
    8045:	movzwl 0x46(%r14),%eax
    804a:	lea    0x1(%rax),%esi
    804d:	movzwl 0x44(%r14),%eax
    8052:	mov    %si,0x46(%r14)
    8057:	cmp    $0x1,%si
    805b:	ja     806a <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x22a>
    805d:	cmp    $0x270f,%rdx
    8064:	jle    8130 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2f0>
    806a:	mov    $0x3e8,%esi
    806f:	add    %eax,%eax
    8071:	mov    $0x40,%r8d
    8077:	cmp    %si,%ax
    807a:	cmova  %esi,%eax
    807d:	mov    $0x1,%esi
    8082:	test   %ax,%ax
    8085:	cmove  %esi,%eax
    8088:	xor    %ecx,%ecx
    808a:	mov    $0x4,%esi
    808f:	cmp    $0x2710,%rdx
    8096:	mov    %cx,0x46(%r14)
    809b:	cmovge %r8,%rsi
    809f:	mov    %ax,0x44(%r14)
    80a4:	imul   %rsi,%rdx
    80a8:	movzwl %ax,%eax
    80ab:	imul   $0xf4240,%rax,%rax
    80b2:	add    %rdi,%rdx
    80b5:	add    %rdx,%rax
    80b8:	mov    %rax,0x48(%r14)
    80bc:	jmp    7ec2 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x82>
    80c1:	add    $0x68,%rsp
    80c5:	pop    %rbx
    80c6:	pop    %rbp
    80c7:	pop    %r12
    80c9:	pop    %r13
    80cb:	pop    %r14
    80cd:	pop    %r15
    80cf:	ret
    80d0:	test   %r12,%r12
    80d3:	jle    8045 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x205>
    80d9:	mov    (%rsp),%rax
    80dd:	mov    %r12,0x8(%rsp)
    80e2:	mov    %rax,0x18(%rsp)
    80e7:	jmp    802b <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1eb>
    80ec:	xor    %esi,%esi
    80ee:	movzwl 0x44(%r14),%eax
    80f3:	mov    %si,0x46(%r14)
    80f8:	cmp    $0x270f,%rdx
    80ff:	jle    8128 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2e8>
    8101:	mov    $0x3e8,%esi
    8106:	add    %eax,%eax
    8108:	cmp    %si,%ax
    810b:	cmova  %esi,%eax
    810e:	mov    $0x1,%esi
    8113:	test   %ax,%ax
    8116:	cmove  %esi,%eax
    8119:	mov    $0x40,%esi
    811e:	mov    %ax,0x44(%r14)
    8123:	jmp    80a4 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x264>
    8128:	shr    %ax
    812b:	mov    %ax,0x44(%r14)
    8130:	mov    $0x4,%esi
    8135:	jmp    80a4 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x264>
    813a:	ret
    813b:	mov    %eax,%edx
    813d:	or     $0x1ff,%edx
    8143:	lock cmpxchg %edx,0x0(%rbp)
    8148:	je     7eaa <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x6a>
    814e:	test   $0x200001ff,%eax
    8153:	je     813b <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2fb>
    8155:	mov    $0xffffffffffffffff,%rdx
    815c:	mov    %r12,%rax
    815f:	lock cmpxchg %rdx,(%r14)
    8164:	mov    %rax,%r12
    8167:	jne    7eeb <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xab>
    816d:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    8172:	mov    %rax,(%rsp)
    8176:	jmp    7ef6 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb6>
    817b:	nopl   0x0(%rax,%rax,1)

0000000000008180 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)>:
    8180:	test   %esi,%esi
    8182:	jle    81d0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    8184:	push   %r13
    8186:	mov    %esi,%r13d
    8189:	push   %r12
    818b:	xor    %r12d,%r12d
    818e:	push   %rbp
    818f:	mov    $0x1ff,%ebp
    8194:	push   %rbx
    8195:	xor    %ebx,%ebx
    8197:	sub    $0x28,%rsp
    819b:	nopl   0x0(%rax,%rax,1)
    81a0:	mov    %r12d,%eax
    81a3:	lock cmpxchg %ebp,(%rdi)
    81a7:	jne    81d1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x51>
    81a9:	mov    %ebp,%eax
    81ab:	lock cmpxchg %r12d,(%rdi)
    81b0:	jne    6148 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>
    81b6:	add    $0x1,%ebx
    81b9:	cmp    %ebx,%r13d
    81bc:	jne    81a0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x20>
    81be:	add    $0x28,%rsp
    81c2:	pop    %rbx
    81c3:	pop    %rbp
    81c4:	pop    %r12
    81c6:	pop    %r13
    81c8:	ret
    81c9:	nopl   0x0(%rax)
    81d0:	ret
    81d1:	test   $0x200001ff,%eax
    81d6:	jne    615e <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]+0x16>
    81dc:	mov    %eax,%edx
    81de:	or     $0x1ff,%edx
    81e4:	lock cmpxchg %edx,(%rdi)
    81e8:	je     81a9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x29>
    81ea:	jmp    81d1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x51>
    81ec:	nopl   0x0(%rax)

000000000000e240 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)>:
    e240:	test   %esi,%esi
    e242:	jle    e458 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x218>
    e248:	movabs $0x9e3779b97f4a7c15,%rax
    e252:	push   %r15
    e254:	mov    %rdi,%r10
    e257:	push   %r14
    e259:	imul   %rax,%r10
    e25d:	mov    %esi,%r14d
    e260:	push   %r13
    e262:	push   %r12
    e264:	xor    %r12d,%r12d
    e267:	push   %rbp
    e268:	shr    $0x3d,%r10
    e26c:	mov    %rdi,%rbp
    e26f:	push   %rbx
    e270:	lea    0x40(%rdi),%rbx
    e274:	lea    0x0(,%r10,8),%r15
    e27c:	mov    %rbx,%r13
    e27f:	shr    $0x2,%r13
    e283:	imul   %rax,%r13
    e287:	lea    0x1ac32(%rip),%rax        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    e28e:	sub    $0x28,%rsp
    e292:	shr    $0x39,%r13
    e296:	shl    $0x6,%r13
    e29a:	lea    0x14(%rax,%r13,1),%rax
    e29f:	mov    %rax,0x8(%rsp)
    e2a4:	jmp    e306 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc6>
    e2a6:	cs nopw 0x0(%rax,%rax,1)
    e2b0:	mov    %rbp,%rcx
    e2b3:	xchg   %rcx,(%rax)
    e2b6:	mov    0x0(%rbp),%rdx
    e2ba:	test   %rdx,%rdx
    e2bd:	jle    e3e8 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1a8>
    e2c3:	mov    %fs:0xfffffffffffffff8,%rax
    e2cc:	test   %rax,%rax
    e2cf:	je     e2e0 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xa0>
    e2d1:	add    %r15,%rax
    e2d4:	mov    (%rax),%rdx
    e2d7:	cmp    %rbp,%rdx
    e2da:	je     e440 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x200>
    e2e0:	mov    $0xffffffff,%eax
    e2e5:	lock xadd %eax,(%rbx)
    e2e9:	and    $0x400001ff,%eax
    e2ee:	cmp    $0x40000001,%eax
    e2f3:	je     e380 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x140>
    e2f9:	add    $0x1,%r12d
    e2fd:	cmp    %r12d,%r14d
    e300:	je     e3d6 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x196>
    e306:	mov    0x0(%rbp),%rax
    e30a:	test   %rax,%rax
    e30d:	jle    e32c <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xec>
    e30f:	mov    %fs:0xfffffffffffffff8,%rax
    e318:	test   %rax,%rax
    e31b:	je     e3f8 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1b8>
    e321:	add    %r15,%rax
    e324:	mov    (%rax),%rdx
    e327:	test   %rdx,%rdx
    e32a:	je     e2b0 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x70>
    e32c:	mov    (%rbx),%eax
    e32e:	mov    %eax,%edx
    e330:	and    $0x300001ff,%edx
    e336:	cmp    $0x1fd,%edx
    e33c:	ja     e450 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x210>
    e342:	lea    0x1(%rax),%edx
    e345:	lock cmpxchg %edx,(%rbx)
    e349:	jne    e32e <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xee>
    e34b:	mov    0x0(%rbp),%rax
    e34f:	test   %rax,%rax
    e352:	jne    e2c3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e358:	mov    %fs:0xfffffffffffffff4,%eax
    e360:	add    $0x1,%eax
    e363:	cmp    $0x7,%eax
    e366:	ja     e408 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1c8>
    e36c:	mov    %eax,%fs:0xfffffffffffffff4
    e374:	jmp    e2c3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e379:	nopl   0x0(%rax)
    e380:	lock orq $0x0,(%rsp)
    e386:	mov    0x8(%rsp),%rax
    e38b:	mov    (%rax),%eax
    e38d:	test   %eax,%eax
    e38f:	je     e2f9 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb9>
    e395:	lea    0x1ab24(%rip),%rax        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    e39c:	lea    0x4(%rax,%r13,1),%rsi
    e3a1:	lock addl $0x1,(%rsi)
    e3a5:	mov    $0x81,%edx
    e3aa:	xor    %r9d,%r9d
    e3ad:	xor    %r8d,%r8d
    e3b0:	mov    $0x7fffffff,%ecx
    e3b5:	mov    $0xca,%edi
    e3ba:	xor    %eax,%eax
    e3bc:	sub    $0x8,%rsp
    e3c0:	add    $0x1,%r12d
    e3c4:	push   $0x0
    e3c6:	call   5050 <syscall@plt>
    e3cb:	pop    %rax
    e3cc:	pop    %rdx
    e3cd:	cmp    %r12d,%r14d
    e3d0:	jne    e306 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc6>
    e3d6:	add    $0x28,%rsp
    e3da:	pop    %rbx
    e3db:	pop    %rbp
    e3dc:	pop    %r12
    e3de:	pop    %r13
    e3e0:	pop    %r14
    e3e2:	pop    %r15
    e3e4:	ret
    e3e5:	nopl   (%rax)
    e3e8:	movq   $0x0,(%rax)
    e3ef:	jmp    e32c <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xec>
    e3f4:	nopl   0x0(%rax)
    e3f8:	call   11be0 <read_mostly_shared_mutex::protocol_v1::registerThread()>
    e3fd:	jmp    e321 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xe1>
    e402:	nopw   0x0(%rax,%rax,1)
    e408:	movl   $0x0,%fs:0xfffffffffffffff4
    e414:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    e419:	cmp    0x48(%rbp),%rax
    e41d:	jl     e2c3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e423:	test   %rax,%rax
    e426:	mov    $0x1,%edx
    e42b:	cmovle %rdx,%rax
    e42f:	xchg   %rax,0x0(%rbp)
    e433:	jmp    e2c3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e438:	nopl   0x0(%rax,%rax,1)
    e440:	movq   $0x0,(%rax)
    e447:	jmp    e2f9 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb9>
    e44c:	nopl   0x0(%rax)
    e450:	jmp    660d <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>
    e455:	nopl   (%rax)
    e458:	ret
    e459:	nopl   0x0(%rax)

