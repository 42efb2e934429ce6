0000000000005fc8 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>:
    5fc8:	mov    %eax,%esi
    5fca:	mov    %rbp,%rdi
    5fcd:	call   6714 <fair_shared_mutex_detail::protocol_v2::FairSharedMutex::leaveAsWriter(unsigned int)>
    5fd2:	jmp    7ed4 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x94>
    5fd7:	lea    0x50(%rsp),%rsi
    5fdc:	mov    %rbp,%rdi
    5fdf:	call   5d6a <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireExclusive<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    5fe4:	jmp    7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>

0000000000005fe9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>:
    5fe9:	mov    %eax,%esi
    5feb:	mov    %rdi,0x8(%rsp)
    5ff0:	call   6714 <fair_shared_mutex_detail::protocol_v2::FairSharedMutex::leaveAsWriter(unsigned int)>
    5ff5:	mov    0x8(%rsp),%rdi
    5ffa:	jmp    81b6 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x36>
    5fff:	lea    0x1f(%rsp),%rsi
    6004:	mov    %rdi,0x8(%rsp)
    6009:	call   5d6a <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireExclusive<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    600e:	mov    0x8(%rsp),%rdi
    6013:	jmp    81a9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x29>

0000000000006259 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>:
    6259:	lea    0xf(%rsp),%rsi
    625e:	mov    %rbx,%rdi
    6261:	call   6018 <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireShared<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    6266:	jmp    825b <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x6b>

0000000000006701 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>:
    6701:	lea    0x1f(%rsp),%rsi
    6706:	mov    %rbx,%rdi
    6709:	call   6018 <bool fair_shared_mutex_detail::protocol_v2::FairSharedMutex::acquireShared<fair_shared_mutex_detail::protocol_v2::NoDeadline>(fair_shared_mutex_detail::protocol_v2::NoDeadline const&) [clone .isra.0]>
    670e:	jmp    e43b <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x10b>
    6713:	nop

00000000000070c0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    70c0:	test   %esi,%esi
    70c2:	jle    7110 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    70c4:	push   %r13
    70c6:	mov    $0x80000000,%r13d
    70cc:	push   %r12
    70ce:	mov    %esi,%r12d
    70d1:	push   %rbp
    70d2:	xor    %ebp,%ebp
    70d4:	push   %rbx
    70d5:	mov    %rdi,%rbx
    70d8:	sub    $0x8,%rsp
    70dc:	nopl   0x0(%rax)
    70e0:	mov    (%rbx),%edx
    70e2:	test   %edx,%edx
    70e4:	jne    7108 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    70e6:	mov    %edx,%eax
    70e8:	lock cmpxchg %r13d,(%rbx)
    70ed:	jne    70e0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    70ef:	xchg   %edx,(%rbx)
    70f1:	add    $0x1,%ebp
    70f4:	cmp    %ebp,%r12d
    70f7:	jne    70e0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    70f9:	add    $0x8,%rsp
    70fd:	pop    %rbx
    70fe:	pop    %rbp
    70ff:	pop    %r12
    7101:	pop    %r13
    7103:	ret
    7104:	nopl   0x0(%rax)
    7108:	call   5370 <sched_yield@plt>
    710d:	jmp    70e0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    710f:	nop
    7110:	ret
    7111:	data16 cs nopw 0x0(%rax,%rax,1)
    711c:	nopl   0x0(%rax)

0000000000007120 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    7120:	xor    %eax,%eax
    7122:	test   %esi,%esi
    7124:	jle    713f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    7126:	cs nopw 0x0(%rax,%rax,1)
    7130:	lock addl $0x1,(%rdi)
    7134:	lock subl $0x1,(%rdi)
    7138:	add    $0x1,%eax
    713b:	cmp    %eax,%esi
    713d:	jne    7130 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    713f:	ret

0000000000007140 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    7140:	test   %esi,%esi
    7142:	jle    7180 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    7144:	push   %r12
    7146:	mov    %esi,%r12d
    7149:	push   %rbp
    714a:	xor    %ebp,%ebp
    714c:	push   %rbx
    714d:	mov    %rdi,%rbx
    7150:	mov    (%rbx),%eax
    7152:	test   %eax,%eax
    7154:	js     7170 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    7156:	lea    0x1(%rax),%edx
    7159:	lock cmpxchg %edx,(%rbx)
    715d:	jne    7150 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    715f:	lock subl $0x1,(%rbx)
    7163:	add    $0x1,%ebp
    7166:	cmp    %ebp,%r12d
    7169:	jne    7150 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    716b:	pop    %rbx
    716c:	pop    %rbp
    716d:	pop    %r12
    716f:	ret
    7170:	call   5370 <sched_yield@plt>
    7175:	jmp    7150 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    7177:	nopw   0x0(%rax,%rax,1)
    7180:	ret
    7181:	nop
    7182:	data16 cs nopw 0x0(%rax,%rax,1)
    718d:	nopl   (%rax)

0000000000007200 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    7200:	xor    %eax,%eax
    7202:	test   %esi,%esi
    7204:	jle    721f <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    7206:	cs nopw 0x0(%rax,%rax,1)
    7210:	lock addl $0x1,(%rdi)
    7214:	lock subl $0x1,(%rdi)
    7218:	add    $0x1,%eax
    721b:	cmp    %eax,%esi
    721d:	jne    7210 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    721f:	ret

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
    7e9a:	mov    $0xff,%edx
    7e9f:	lock cmpxchg %edx,0x0(%rbp)
    7ea4:	jne    814b <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x30b>
    7eaa:	movq   $0x0,(%rsp)
    7eb2:	xor    %r12d,%r12d
    7eb5:	mov    (%r14),%rsi
    7eb8:	mov    %rsi,0x8(%rsp)
    7ebd:	test   %rsi,%rsi
    7ec0:	jne    7f20 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xe0>
    7ec2:	mov    $0xff,%eax
    7ec7:	xor    %ecx,%ecx
    7ec9:	lock cmpxchg %ecx,0x0(%rbp)
    7ece:	jne    5fc8 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>
    7ed4:	add    $0x1,%r13d
    7ed8:	cmp    %r13d,0x14(%rsp)
    7edd:	je     80c1 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x281>
    7ee3:	mov    (%r14),%r12
    7ee6:	test   %r12,%r12
    7ee9:	jg     7e98 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x58>
    7eeb:	movq   $0x0,(%rsp)
    7ef3:	xor    %r12d,%r12d
    7ef6:	xor    %eax,%eax
    7ef8:	mov    $0xff,%ecx
    7efd:	lock cmpxchg %ecx,0x0(%rbp)
    7f02:	je     7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>
    7f04:	test   $0x200000ff,%eax
    7f09:	jne    5fd7 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]+0xf>
    7f0f:	mov    %eax,%edx
    7f11:	or     $0xff,%dl
    7f14:	lock cmpxchg %edx,0x0(%rbp)
    7f19:	je     7eb5 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x75>
    7f1b:	jmp    7f04 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc4>
    7f1d:	nopl   (%rax)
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
    813d:	or     $0xff,%dl
    8140:	lock cmpxchg %edx,0x0(%rbp)
    8145:	je     7eaa <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x6a>
    814b:	test   $0x200000ff,%eax
    8150:	je     813b <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x2fb>
    8152:	mov    $0xffffffffffffffff,%rdx
    8159:	mov    %r12,%rax
    815c:	lock cmpxchg %rdx,(%r14)
    8161:	mov    %rax,%r12
    8164:	jne    7eeb <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xab>
    816a:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    816f:	mov    %rax,(%rsp)
    8173:	jmp    7ef6 <void writePairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb6>
    8178:	nopl   0x0(%rax,%rax,1)

0000000000008180 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)>:
    8180:	test   %esi,%esi
    8182:	jle    81d0 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    8184:	push   %r13
    8186:	mov    %esi,%r13d
    8189:	push   %r12
    818b:	xor    %r12d,%r12d
    818e:	push   %rbp
    818f:	mov    $0xff,%ebp
    8194:	push   %rbx
    8195:	xor    %ebx,%ebx
    8197:	sub    $0x28,%rsp
    819b:	nopl   0x0(%rax,%rax,1)
    81a0:	mov    %r12d,%eax
    81a3:	lock cmpxchg %ebp,(%rdi)
    81a7:	jne    81d1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x51>
    81a9:	mov    %ebp,%eax
    81ab:	lock cmpxchg %r12d,(%rdi)
    81b0:	jne    5fe9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>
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
    81d1:	test   $0x200000ff,%eax
    81d6:	jne    5fff <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]+0x16>
    81dc:	mov    %eax,%edx
    81de:	or     $0xff,%dl
    81e1:	lock cmpxchg %edx,(%rdi)
    81e5:	je     81a9 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x29>
    81e7:	jmp    81d1 <void writePairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x51>
    81e9:	nopl   0x0(%rax)

00000000000081f0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)>:
    81f0:	test   %esi,%esi
    81f2:	jle    82d8 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xe8>
    81f8:	movabs $0x9e3779b97f4a7c15,%rax
    8202:	push   %r15
    8204:	push   %r14
    8206:	lea    0x20cb3(%rip),%r14        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    820d:	push   %r13
    820f:	mov    %rdi,%r13
    8212:	shr    $0x2,%r13
    8216:	push   %r12
    8218:	mov    %esi,%r12d
    821b:	imul   %rax,%r13
    821f:	push   %rbp
    8220:	xor    %ebp,%ebp
    8222:	push   %rbx
    8223:	mov    %rdi,%rbx
    8226:	shr    $0x39,%r13
    822a:	shl    $0x6,%r13
    822e:	sub    $0x18,%rsp
    8232:	lea    0x14(%r14,%r13,1),%r15
    8237:	nopw   0x0(%rax,%rax,1)
    8240:	mov    (%rbx),%eax
    8242:	mov    %eax,%edx
    8244:	and    $0x300000ff,%edx
    824a:	cmp    $0xfd,%edx
    8250:	ja     82d0 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xe0>
    8252:	lea    0x1(%rax),%edx
    8255:	lock cmpxchg %edx,(%rbx)
    8259:	jne    8242 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x52>
    825b:	mov    $0xffffffff,%eax
    8260:	lock xadd %eax,(%rbx)
    8264:	and    $0x400000ff,%eax
    8269:	cmp    $0x40000001,%eax
    826e:	je     8290 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0xa0>
    8270:	add    $0x1,%ebp
    8273:	cmp    %ebp,%r12d
    8276:	jne    8240 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x50>
    8278:	add    $0x18,%rsp
    827c:	pop    %rbx
    827d:	pop    %rbp
    827e:	pop    %r12
    8280:	pop    %r13
    8282:	pop    %r14
    8284:	pop    %r15
    8286:	ret
    8287:	nopw   0x0(%rax,%rax,1)
    8290:	lock orq $0x0,(%rsp)
    8296:	mov    (%r15),%eax
    8299:	test   %eax,%eax
    829b:	je     8270 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x80>
    829d:	lea    0x4(%r14,%r13,1),%rsi
    82a2:	lock addl $0x1,(%rsi)
    82a6:	mov    $0x81,%edx
    82ab:	xor    %r9d,%r9d
    82ae:	xor    %r8d,%r8d
    82b1:	mov    $0x7fffffff,%ecx
    82b6:	mov    $0xca,%edi
    82bb:	xor    %eax,%eax
    82bd:	sub    $0x8,%rsp
    82c1:	push   $0x0
    82c3:	call   5050 <syscall@plt>
    82c8:	pop    %rax
    82c9:	pop    %rdx
    82ca:	jmp    8270 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int)+0x80>
    82cc:	nopl   0x0(%rax)
    82d0:	jmp    6259 <void readPairs<bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName> >(bench::StandardShared<fair_shared_mutex_detail::protocol_v2::FairSharedMutex, &bench::kFairName>&, int) [clone .cold]>
    82d5:	nopl   (%rax)
    82d8:	ret
    82d9:	nopl   0x0(%rax)

000000000000e330 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)>:
    e330:	test   %esi,%esi
    e332:	jle    e548 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x218>
    e338:	movabs $0x9e3779b97f4a7c15,%rax
    e342:	push   %r15
    e344:	mov    %rdi,%r10
    e347:	push   %r14
    e349:	imul   %rax,%r10
    e34d:	mov    %esi,%r14d
    e350:	push   %r13
    e352:	push   %r12
    e354:	xor    %r12d,%r12d
    e357:	push   %rbp
    e358:	shr    $0x3d,%r10
    e35c:	mov    %rdi,%rbp
    e35f:	push   %rbx
    e360:	lea    0x40(%rdi),%rbx
    e364:	lea    0x0(,%r10,8),%r15
    e36c:	mov    %rbx,%r13
    e36f:	shr    $0x2,%r13
    e373:	imul   %rax,%r13
    e377:	lea    0x1ab42(%rip),%rax        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    e37e:	sub    $0x28,%rsp
    e382:	shr    $0x39,%r13
    e386:	shl    $0x6,%r13
    e38a:	lea    0x14(%rax,%r13,1),%rax
    e38f:	mov    %rax,0x8(%rsp)
    e394:	jmp    e3f6 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc6>
    e396:	cs nopw 0x0(%rax,%rax,1)
    e3a0:	mov    %rbp,%rcx
    e3a3:	xchg   %rcx,(%rax)
    e3a6:	mov    0x0(%rbp),%rdx
    e3aa:	test   %rdx,%rdx
    e3ad:	jle    e4d8 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1a8>
    e3b3:	mov    %fs:0xfffffffffffffff8,%rax
    e3bc:	test   %rax,%rax
    e3bf:	je     e3d0 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xa0>
    e3c1:	add    %r15,%rax
    e3c4:	mov    (%rax),%rdx
    e3c7:	cmp    %rbp,%rdx
    e3ca:	je     e530 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x200>
    e3d0:	mov    $0xffffffff,%eax
    e3d5:	lock xadd %eax,(%rbx)
    e3d9:	and    $0x400000ff,%eax
    e3de:	cmp    $0x40000001,%eax
    e3e3:	je     e470 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x140>
    e3e9:	add    $0x1,%r12d
    e3ed:	cmp    %r12d,%r14d
    e3f0:	je     e4c6 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x196>
    e3f6:	mov    0x0(%rbp),%rax
    e3fa:	test   %rax,%rax
    e3fd:	jle    e41c <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xec>
    e3ff:	mov    %fs:0xfffffffffffffff8,%rax
    e408:	test   %rax,%rax
    e40b:	je     e4e8 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1b8>
    e411:	add    %r15,%rax
    e414:	mov    (%rax),%rdx
    e417:	test   %rdx,%rdx
    e41a:	je     e3a0 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x70>
    e41c:	mov    (%rbx),%eax
    e41e:	mov    %eax,%edx
    e420:	and    $0x300000ff,%edx
    e426:	cmp    $0xfd,%edx
    e42c:	ja     e540 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x210>
    e432:	lea    0x1(%rax),%edx
    e435:	lock cmpxchg %edx,(%rbx)
    e439:	jne    e41e <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xee>
    e43b:	mov    0x0(%rbp),%rax
    e43f:	test   %rax,%rax
    e442:	jne    e3b3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e448:	mov    %fs:0xfffffffffffffff4,%eax
    e450:	add    $0x1,%eax
    e453:	cmp    $0x7,%eax
    e456:	ja     e4f8 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x1c8>
    e45c:	mov    %eax,%fs:0xfffffffffffffff4
    e464:	jmp    e3b3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e469:	nopl   0x0(%rax)
    e470:	lock orq $0x0,(%rsp)
    e476:	mov    0x8(%rsp),%rax
    e47b:	mov    (%rax),%eax
    e47d:	test   %eax,%eax
    e47f:	je     e3e9 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb9>
    e485:	lea    0x1aa34(%rip),%rax        # 28ec0 <fair_shared_mutex_detail::protocol_v2::waitTable>
    e48c:	lea    0x4(%rax,%r13,1),%rsi
    e491:	lock addl $0x1,(%rsi)
    e495:	mov    $0x81,%edx
    e49a:	xor    %r9d,%r9d
    e49d:	xor    %r8d,%r8d
    e4a0:	mov    $0x7fffffff,%ecx
    e4a5:	mov    $0xca,%edi
    e4aa:	xor    %eax,%eax
    e4ac:	sub    $0x8,%rsp
    e4b0:	add    $0x1,%r12d
    e4b4:	push   $0x0
    e4b6:	call   5050 <syscall@plt>
    e4bb:	pop    %rax
    e4bc:	pop    %rdx
    e4bd:	cmp    %r12d,%r14d
    e4c0:	jne    e3f6 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xc6>
    e4c6:	add    $0x28,%rsp
    e4ca:	pop    %rbx
    e4cb:	pop    %rbp
    e4cc:	pop    %r12
    e4ce:	pop    %r13
    e4d0:	pop    %r14
    e4d2:	pop    %r15
    e4d4:	ret
    e4d5:	nopl   (%rax)
    e4d8:	movq   $0x0,(%rax)
    e4df:	jmp    e41c <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xec>
    e4e4:	nopl   0x0(%rax)
    e4e8:	call   11cd0 <read_mostly_shared_mutex::protocol_v1::registerThread()>
    e4ed:	jmp    e411 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xe1>
    e4f2:	nopw   0x0(%rax,%rax,1)
    e4f8:	movl   $0x0,%fs:0xfffffffffffffff4
    e504:	call   5340 <std::chrono::_V2::steady_clock::now()@plt>
    e509:	cmp    0x48(%rbp),%rax
    e50d:	jl     e3b3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e513:	test   %rax,%rax
    e516:	mov    $0x1,%edx
    e51b:	cmovle %rdx,%rax
    e51f:	xchg   %rax,0x0(%rbp)
    e523:	jmp    e3b3 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0x83>
    e528:	nopl   0x0(%rax,%rax,1)
    e530:	movq   $0x0,(%rax)
    e537:	jmp    e3e9 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int)+0xb9>
    e53c:	nopl   0x0(%rax)
    e540:	jmp    6701 <void readPairs<bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName> >(bench::StandardShared<read_mostly_shared_mutex::protocol_v1::ReadMostlySharedMutex, &bench::kReadMostlyName>&, int) [clone .cold]>
    e545:	nopl   (%rax)
    e548:	ret
    e549:	nopl   0x0(%rax)

