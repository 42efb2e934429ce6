000000000000671f <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>:
    671f:	lea    0xf(%rsp),%rsi
    6724:	mov    %rbx,%rdi
    6727:	call   6478 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireShared<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    672c:	jmp    e07f <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x5f>
    6731:	call   54c0 <spin_rwlock::fair_protocol_v2::fair_detail::findProcessWaitTable()>
    6736:	jmp    e0c0 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xa0>
    673b:	nop

0000000000006976 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>:
    6976:	mov    %rdx,0x18(%rsp)
    697b:	call   5537 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::checkOneTable()>
    6980:	mov    0x18(%rsp),%rdx
    6985:	jmp    e1ff <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xef>
    698a:	mov    %eax,%esi
    698c:	mov    %r12,%rdi
    698f:	call   6a22 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    6994:	test   %al,%al
    6996:	jne    e185 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    699c:	jmp    e1e0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd0>
    69a1:	mov    %eax,%esi
    69a3:	mov    %r12,%rdi
    69a6:	call   5572 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::leaveAsWriter(unsigned int)>
    69ab:	jmp    e1a5 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x95>
    69b0:	mov    %eax,%esi
    69b2:	mov    %r12,%rdi
    69b5:	call   6a22 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    69ba:	test   %al,%al
    69bc:	jne    e17b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x6b>
    69c2:	jmp    e43a <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x32a>

00000000000069c7 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>:
    69c7:	mov    %eax,%esi
    69c9:	mov    %rdi,0x8(%rsp)
    69ce:	call   5572 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::leaveAsWriter(unsigned int)>
    69d3:	mov    0x8(%rsp),%rdi
    69d8:	jmp    e496 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x36>
    69dd:	mov    %eax,%esi
    69df:	mov    %rdi,0x8(%rsp)
    69e4:	call   6a22 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    69e9:	mov    0x8(%rsp),%rdi
    69ee:	test   %al,%al
    69f0:	jne    e489 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x29>
    69f6:	jmp    e4bc <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x5c>

00000000000069fb <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>:
    69fb:	lea    0x2f(%rsp),%rsi
    6a00:	mov    %rbp,%rdi
    6a03:	call   6478 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireShared<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    6a08:	jmp    e606 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x96>
    6a0d:	call   54c0 <spin_rwlock::fair_protocol_v2::fair_detail::findProcessWaitTable()>
    6a12:	jmp    e6f0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x180>
    6a17:	call   5537 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::checkOneTable()>
    6a1c:	jmp    e646 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd6>
    6a21:	nop

00000000000072a0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    72a0:	test   %esi,%esi
    72a2:	jle    72f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    72a4:	push   %r13
    72a6:	mov    $0x80000000,%r13d
    72ac:	push   %r12
    72ae:	mov    %esi,%r12d
    72b1:	push   %rbp
    72b2:	xor    %ebp,%ebp
    72b4:	push   %rbx
    72b5:	mov    %rdi,%rbx
    72b8:	sub    $0x8,%rsp
    72bc:	nopl   0x0(%rax)
    72c0:	mov    (%rbx),%edx
    72c2:	test   %edx,%edx
    72c4:	jne    72e8 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    72c6:	mov    %edx,%eax
    72c8:	lock cmpxchg %r13d,(%rbx)
    72cd:	jne    72c0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    72cf:	xchg   %edx,(%rbx)
    72d1:	add    $0x1,%ebp
    72d4:	cmp    %ebp,%r12d
    72d7:	jne    72c0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    72d9:	add    $0x8,%rsp
    72dd:	pop    %rbx
    72de:	pop    %rbp
    72df:	pop    %r12
    72e1:	pop    %r13
    72e3:	ret
    72e4:	nopl   0x0(%rax)
    72e8:	call   5390 <sched_yield@plt>
    72ed:	jmp    72c0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    72ef:	nop
    72f0:	ret
    72f1:	data16 cs nopw 0x0(%rax,%rax,1)
    72fc:	nopl   0x0(%rax)

0000000000007300 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    7300:	xor    %eax,%eax
    7302:	test   %esi,%esi
    7304:	jle    731f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    7306:	cs nopw 0x0(%rax,%rax,1)
    7310:	lock addl $0x1,(%rdi)
    7314:	lock subl $0x1,(%rdi)
    7318:	add    $0x1,%eax
    731b:	cmp    %eax,%esi
    731d:	jne    7310 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    731f:	ret

0000000000007320 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    7320:	test   %esi,%esi
    7322:	jle    7360 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    7324:	push   %r12
    7326:	mov    %esi,%r12d
    7329:	push   %rbp
    732a:	xor    %ebp,%ebp
    732c:	push   %rbx
    732d:	mov    %rdi,%rbx
    7330:	mov    (%rbx),%eax
    7332:	test   %eax,%eax
    7334:	js     7350 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    7336:	lea    0x1(%rax),%edx
    7339:	lock cmpxchg %edx,(%rbx)
    733d:	jne    7330 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    733f:	lock subl $0x1,(%rbx)
    7343:	add    $0x1,%ebp
    7346:	cmp    %ebp,%r12d
    7349:	jne    7330 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    734b:	pop    %rbx
    734c:	pop    %rbp
    734d:	pop    %r12
    734f:	ret
    7350:	call   5390 <sched_yield@plt>
    7355:	jmp    7330 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    7357:	nopw   0x0(%rax,%rax,1)
    7360:	ret
    7361:	nop
    7362:	data16 cs nopw 0x0(%rax,%rax,1)
    736d:	nopl   (%rax)

00000000000073e0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    73e0:	xor    %eax,%eax
    73e2:	test   %esi,%esi
    73e4:	jle    73ff <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    73e6:	cs nopw 0x0(%rax,%rax,1)
    73f0:	lock addl $0x1,(%rdi)
    73f4:	lock subl $0x1,(%rdi)
    73f8:	add    $0x1,%eax
    73fb:	cmp    %eax,%esi
    73fd:	jne    73f0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    73ff:	ret

000000000000e020 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)>:
    e020:	test   %esi,%esi
    e022:	jle    e108 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xe8>
    e028:	movabs $0x9e3779b97f4a7c15,%rax
    e032:	push   %r14
    e034:	push   %r13
    e036:	mov    %rdi,%r13
    e039:	shr    $0x2,%r13
    e03d:	push   %r12
    e03f:	mov    %esi,%r12d
    e042:	imul   %rax,%r13
    e046:	push   %rbp
    e047:	xor    %ebp,%ebp
    e049:	push   %rbx
    e04a:	mov    %rdi,%rbx
    e04d:	shr    $0x39,%r13
    e051:	shl    $0x6,%r13
    e055:	sub    $0x10,%rsp
    e059:	lea    0x58(%r13),%r14
    e05d:	nopl   (%rax)
    e060:	mov    (%rbx),%eax
    e062:	mov    %eax,%edx
    e064:	and    $0x300000ff,%edx
    e06a:	cmp    $0xfd,%edx
    e070:	ja     e100 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xe0>
    e076:	lea    0x1(%rax),%edx
    e079:	lock cmpxchg %edx,(%rbx)
    e07d:	jne    e062 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x42>
    e07f:	mov    $0xffffffff,%eax
    e084:	lock xadd %eax,(%rbx)
    e088:	and    $0x400000ff,%eax
    e08d:	cmp    $0x40000001,%eax
    e092:	je     e0b0 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x90>
    e094:	add    $0x1,%ebp
    e097:	cmp    %ebp,%r12d
    e09a:	jne    e060 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x40>
    e09c:	add    $0x10,%rsp
    e0a0:	pop    %rbx
    e0a1:	pop    %rbp
    e0a2:	pop    %r12
    e0a4:	pop    %r13
    e0a6:	pop    %r14
    e0a8:	ret
    e0a9:	nopl   0x0(%rax)
    e0b0:	mov    0x1ce81(%rip),%rax        # 2af38 <spin_rwlock::fair_protocol_v2::fair_detail::processWaitTableHere>
    e0b7:	test   %rax,%rax
    e0ba:	je     6731 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]+0x12>
    e0c0:	lock orq $0x0,(%rsp)
    e0c6:	mov    (%rax,%r14,1),%edx
    e0ca:	test   %edx,%edx
    e0cc:	je     e094 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x74>
    e0ce:	lea    0x44(%rax,%r13,1),%rsi
    e0d3:	lock addl $0x1,(%rsi)
    e0d7:	mov    $0x81,%edx
    e0dc:	xor    %r9d,%r9d
    e0df:	xor    %r8d,%r8d
    e0e2:	mov    $0x7fffffff,%ecx
    e0e7:	mov    $0xca,%edi
    e0ec:	xor    %eax,%eax
    e0ee:	sub    $0x8,%rsp
    e0f2:	push   $0x0
    e0f4:	call   5050 <syscall@plt>
    e0f9:	pop    %rax
    e0fa:	pop    %rdx
    e0fb:	jmp    e094 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x74>
    e0fd:	nopl   (%rax)
    e100:	jmp    671f <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>
    e105:	nopl   (%rax)
    e108:	ret
    e109:	nopl   0x0(%rax)

000000000000e110 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)>:
    e110:	test   %esi,%esi
    e112:	jle    e42e <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x31e>
    e118:	push   %r15
    e11a:	lea    0xc8df(%rip),%rax        # 1aa00 <spin_rwlock_read_mostly_protocol_v1_visible_readers>
    e121:	xor    %r15d,%r15d
    e124:	push   %r14
    e126:	mov    %rdi,%r14
    e129:	movabs $0x9e3779b97f4a7c15,%rdi
    e133:	imul   %r14,%rdi
    e137:	push   %r13
    e139:	push   %r12
    e13b:	lea    0x40(%r14),%r12
    e13f:	push   %rbp
    e140:	push   %rbx
    e141:	shr    $0x3d,%rdi
    e145:	lea    0x40(%rax,%rdi,8),%rax
    e14a:	sub    $0x68,%rsp
    e14e:	mov    %rax,0x40(%rsp)
    e153:	lea    0x50(%rsp),%rbx
    e158:	mov    %rdi,0x48(%rsp)
    e15d:	mov    %esi,0x14(%rsp)
    e161:	jmp    e1b4 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xa4>
    e163:	nopl   0x0(%rax,%rax,1)
    e168:	mov    $0xff,%ecx
    e16d:	xor    %eax,%eax
    e16f:	lock cmpxchg %ecx,(%r12)
    e175:	jne    e42f <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x31f>
    e17b:	movq   $0x0,(%rsp)
    e183:	xor    %ebp,%ebp
    e185:	mov    (%r14),%rdx
    e188:	mov    %rdx,0x8(%rsp)
    e18d:	test   %rdx,%rdx
    e190:	jne    e1f0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xe0>
    e192:	mov    $0xff,%eax
    e197:	xor    %esi,%esi
    e199:	lock cmpxchg %esi,(%r12)
    e19f:	jne    69a1 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x2b>
    e1a5:	add    $0x1,%r15d
    e1a9:	cmp    %r15d,0x14(%rsp)
    e1ae:	je     e3b4 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2a4>
    e1b4:	mov    (%r14),%rbp
    e1b7:	test   %rbp,%rbp
    e1ba:	jg     e168 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x58>
    e1bc:	movq   $0x0,(%rsp)
    e1c4:	xor    %ebp,%ebp
    e1c6:	mov    $0xff,%ecx
    e1cb:	xor    %eax,%eax
    e1cd:	lock cmpxchg %ecx,(%r12)
    e1d3:	je     e185 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    e1d5:	test   $0x200000ff,%eax
    e1da:	je     698a <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x14>
    e1e0:	lea    0x50(%rsp),%rsi
    e1e5:	mov    %r12,%rdi
    e1e8:	call   673c <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireExclusive<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    e1ed:	jmp    e185 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    e1ef:	nop
    e1f0:	movzbl 0x1cd39(%rip),%eax        # 2af30 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::oneTableHere>
    e1f7:	test   %al,%al
    e1f9:	je     6976 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>
    e1ff:	mov    %rdx,0x20(%rsp)
    e204:	xor    %eax,%eax
    e206:	xchg   %rax,(%r14)
    e209:	call   5360 <std::chrono::_V2::steady_clock::now()@plt>
    e20e:	mov    %rax,0x18(%rsp)
    e213:	mov    0x1cc27(%rip),%eax        # 2ae40 <spin_rwlock_read_mostly_protocol_v1_visible_readers+0x10440>
    e219:	test   %eax,%eax
    e21b:	mov    0x20(%rsp),%rdx
    e220:	je     e2f1 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1e1>
    e226:	mov    0x48(%rsp),%rdi
    e22b:	mov    0x40(%rsp),%r13
    e230:	mov    %r15d,0x20(%rsp)
    e235:	lea    0xc804(%rip),%rsi        # 1aa40 <spin_rwlock_read_mostly_protocol_v1_visible_readers+0x40>
    e23c:	mov    %rdx,0x28(%rsp)
    e241:	lea    (%rdi,%rax,8),%rax
    e245:	mov    %r12,0x38(%rsp)
    e24a:	lea    (%rsi,%rax,8),%rax
    e24e:	mov    %rbp,0x30(%rsp)
    e253:	mov    %r13,%rbp
    e256:	mov    %rax,%r13
    e259:	nopl   0x0(%rax)
    e260:	xor    %r15d,%r15d
    e263:	mov    $0x3e8,%r12d
    e269:	jmp    e276 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x166>
    e26b:	nopl   0x0(%rax,%rax,1)
    e270:	pause
    e272:	add    $0x1,%r15d
    e276:	mov    0x0(%rbp),%rax
    e27a:	cmp    %rax,%r14
    e27d:	jne    e2d0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1c0>
    e27f:	cmp    $0x3f,%r15d
    e283:	jbe    e270 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x160>
    e285:	cmp    $0x4f,%r15d
    e289:	ja     e298 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x188>
    e28b:	call   5390 <sched_yield@plt>
    e290:	jmp    e272 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x162>
    e292:	nopw   0x0(%rax,%rax,1)
    e298:	xor    %r8d,%r8d
    e29b:	xor    %edx,%edx
    e29d:	xor    %eax,%eax
    e29f:	mov    %rbx,%rcx
    e2a2:	mov    $0x1,%esi
    e2a7:	mov    $0xe6,%edi
    e2ac:	mov    %r12,0x58(%rsp)
    e2b1:	add    %r12,%r12
    e2b4:	movq   $0x0,0x50(%rsp)
    e2bd:	call   5050 <syscall@plt>
    e2c2:	mov    $0xf4240,%eax
    e2c7:	cmp    %rax,%r12
    e2ca:	cmovg  %rax,%r12
    e2ce:	jmp    e272 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x162>
    e2d0:	add    $0x40,%rbp
    e2d4:	cmp    %rbp,%r13
    e2d7:	jne    e260 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x150>
    e2dd:	mov    0x20(%rsp),%r15d
    e2e2:	mov    0x28(%rsp),%rdx
    e2e7:	mov    0x30(%rsp),%rbp
    e2ec:	mov    0x38(%rsp),%r12
    e2f1:	mov    %rdx,0x20(%rsp)
    e2f6:	call   5360 <std::chrono::_V2::steady_clock::now()@plt>
    e2fb:	mov    0x18(%rsp),%rdi
    e300:	mov    0x20(%rsp),%rdx
    e305:	mov    %rax,%rsi
    e308:	sub    %rdi,%rax
    e30b:	test   %rdx,%rdx
    e30e:	jle    e3c3 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2b3>
    e314:	mov    0x8(%rsp),%rdi
    e319:	mov    0x18(%rsp),%rcx
    e31e:	sub    %rdi,%rcx
    e321:	lea    (%rax,%rax,1),%rdi
    e325:	cmp    %rdi,%rcx
    e328:	jge    e3e1 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2d1>
    e32e:	movzwl 0x46(%r14),%edi
    e333:	movzwl 0x44(%r14),%ecx
    e338:	add    $0x1,%edi
    e33b:	mov    %di,0x46(%r14)
    e340:	cmp    $0x1,%di
    e344:	ja     e352 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x242>
    e346:	cmp    $0x270f,%rax
    e34c:	jle    e424 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x314>
    e352:	mov    $0x3e8,%edi
    e357:	add    %ecx,%ecx
    e359:	mov    $0x40,%r8d
    e35f:	cmp    %di,%cx
    e362:	cmova  %edi,%ecx
    e365:	mov    $0x1,%edi
    e36a:	test   %cx,%cx
    e36d:	cmove  %edi,%ecx
    e370:	xor    %edx,%edx
    e372:	mov    $0x4,%edi
    e377:	cmp    $0x2710,%rax
    e37d:	mov    %dx,0x46(%r14)
    e382:	cmovge %r8,%rdi
    e386:	mov    %cx,0x44(%r14)
    e38b:	movzwl %cx,%ecx
    e38e:	imul   %rdi,%rax
    e392:	imul   $0xf4240,%rcx,%rcx
    e399:	add    %rcx,%rax
    e39c:	mov    $0x3b9aca00,%ecx
    e3a1:	cmp    %rcx,%rax
    e3a4:	cmovg  %rcx,%rax
    e3a8:	add    %rsi,%rax
    e3ab:	mov    %rax,0x48(%r14)
    e3af:	jmp    e192 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x82>
    e3b4:	add    $0x68,%rsp
    e3b8:	pop    %rbx
    e3b9:	pop    %rbp
    e3ba:	pop    %r12
    e3bc:	pop    %r13
    e3be:	pop    %r14
    e3c0:	pop    %r15
    e3c2:	ret
    e3c3:	cmpq   $0x0,(%rsp)
    e3c8:	jle    e32e <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x21e>
    e3ce:	mov    (%rsp),%rdi
    e3d2:	mov    %rbp,0x18(%rsp)
    e3d7:	mov    %rdi,0x8(%rsp)
    e3dc:	jmp    e314 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x204>
    e3e1:	xor    %edi,%edi
    e3e3:	movzwl 0x44(%r14),%ecx
    e3e8:	mov    %di,0x46(%r14)
    e3ed:	cmp    $0x270f,%rax
    e3f3:	jle    e41c <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x30c>
    e3f5:	mov    $0x3e8,%edi
    e3fa:	add    %ecx,%ecx
    e3fc:	cmp    %di,%cx
    e3ff:	cmova  %edi,%ecx
    e402:	mov    $0x1,%edi
    e407:	test   %cx,%cx
    e40a:	cmove  %edi,%ecx
    e40d:	mov    $0x40,%edi
    e412:	mov    %cx,0x44(%r14)
    e417:	jmp    e38b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x27b>
    e41c:	shr    %cx
    e41f:	mov    %cx,0x44(%r14)
    e424:	mov    $0x4,%edi
    e429:	jmp    e38b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x27b>
    e42e:	ret
    e42f:	test   $0x200000ff,%eax
    e434:	je     69b0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x3a>
    e43a:	mov    $0xffffffffffffffff,%rcx
    e441:	mov    %rbp,%rax
    e444:	lock cmpxchg %rcx,(%r14)
    e449:	mov    %rax,(%rsp)
    e44d:	jne    e1bc <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xac>
    e453:	call   5360 <std::chrono::_V2::steady_clock::now()@plt>
    e458:	mov    %rax,%rbp
    e45b:	jmp    e1c6 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xb6>

000000000000e460 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)>:
    e460:	test   %esi,%esi
    e462:	jle    e4b0 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x50>
    e464:	push   %r13
    e466:	mov    %esi,%r13d
    e469:	push   %r12
    e46b:	xor    %r12d,%r12d
    e46e:	push   %rbp
    e46f:	mov    $0xff,%ebp
    e474:	push   %rbx
    e475:	xor    %ebx,%ebx
    e477:	sub    $0x28,%rsp
    e47b:	nopl   0x0(%rax,%rax,1)
    e480:	mov    %r12d,%eax
    e483:	lock cmpxchg %ebp,(%rdi)
    e487:	jne    e4b1 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x51>
    e489:	mov    %ebp,%eax
    e48b:	lock cmpxchg %r12d,(%rdi)
    e490:	jne    69c7 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>
    e496:	add    $0x1,%ebx
    e499:	cmp    %ebx,%r13d
    e49c:	jne    e480 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x20>
    e49e:	add    $0x28,%rsp
    e4a2:	pop    %rbx
    e4a3:	pop    %rbp
    e4a4:	pop    %r12
    e4a6:	pop    %r13
    e4a8:	ret
    e4a9:	nopl   0x0(%rax)
    e4b0:	ret
    e4b1:	test   $0x200000ff,%eax
    e4b6:	je     69dd <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]+0x16>
    e4bc:	lea    0x1f(%rsp),%rsi
    e4c1:	mov    %rdi,0x8(%rsp)
    e4c6:	call   673c <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireExclusive<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    e4cb:	mov    0x8(%rsp),%rdi
    e4d0:	jmp    e489 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x29>
    e4d2:	data16 cs nopw 0x0(%rax,%rax,1)
    e4dd:	nopl   (%rax)

000000000000e570 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)>:
    e570:	test   %esi,%esi
    e572:	jle    e7c0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x250>
    e578:	movabs $0x9e3779b97f4a7c15,%rax
    e582:	push   %r15
    e584:	lea    0xffffffffffffffd8,%r15
    e58c:	push   %r14
    e58e:	push   %r13
    e590:	mov    %esi,%r13d
    e593:	push   %r12
    e595:	mov    %rdi,%r12
    e598:	push   %rbp
    e599:	imul   %rax,%r12
    e59d:	lea    0x40(%rdi),%rbp
    e5a1:	mov    %rbp,%r14
    e5a4:	push   %rbx
    e5a5:	mov    %rdi,%rbx
    e5a8:	shr    $0x2,%r14
    e5ac:	imul   %rax,%r14
    e5b0:	shr    $0x3d,%r12
    e5b4:	sub    $0x38,%rsp
    e5b8:	shl    $0x3,%r12
    e5bc:	shr    $0x39,%r14
    e5c0:	shl    $0x6,%r14
    e5c4:	lea    0x58(%r14),%rax
    e5c8:	mov    %r14,0x10(%rsp)
    e5cd:	xor    %r14d,%r14d
    e5d0:	mov    %rax,0x8(%rsp)
    e5d5:	jmp    e67d <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x10d>
    e5da:	nopw   0x0(%rax,%rax,1)
    e5e0:	call   e530 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::ReaderTable<spin_rwlock::linux_futex_v1::LinuxFutexPlatform>::askedForALineAgain() [clone .isra.0]>
    e5e5:	mov    0x0(%rbp),%eax
    e5e8:	mov    %eax,%edx
    e5ea:	and    $0x300000ff,%edx
    e5f0:	cmp    $0xfd,%edx
    e5f6:	ja     e7b8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x248>
    e5fc:	lea    0x1(%rax),%edx
    e5ff:	lock cmpxchg %edx,0x0(%rbp)
    e604:	jne    e5e8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x78>
    e606:	mov    (%rbx),%rcx
    e609:	test   %rcx,%rcx
    e60c:	jne    e62a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    e60e:	mov    %fs:0xfffffffffffffffc,%eax
    e616:	lea    0x1(%rax),%edx
    e619:	cmp    $0x7,%edx
    e61c:	ja     e768 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1f8>
    e622:	mov    %edx,%fs:0xfffffffffffffffc
    e62a:	mov    %fs:(%r15),%rax
    e62e:	test   %rax,%rax
    e631:	je     e6c8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x158>
    e637:	add    %r12,%rax
    e63a:	mov    (%rax),%rdx
    e63d:	cmp    %rbx,%rdx
    e640:	je     e7a8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x238>
    e646:	cmpq   $0x0,%fs:0x8(%r15)
    e64c:	je     e65a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xea>
    e64e:	mov    %rbx,%rdi
    e651:	call   101b0 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >::releasedFromKeptLine()>
    e656:	test   %al,%al
    e658:	jne    e670 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    e65a:	mov    $0xffffffff,%eax
    e65f:	lock xadd %eax,0x0(%rbp)
    e664:	and    $0x400000ff,%eax
    e669:	cmp    $0x40000001,%eax
    e66e:	je     e6e0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x170>
    e670:	add    $0x1,%r14d
    e674:	cmp    %r14d,%r13d
    e677:	je     e745 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1d5>
    e67d:	mov    (%rbx),%rax
    e680:	test   %rax,%rax
    e683:	jle    e5e5 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    e689:	mov    %fs:(%r15),%rax
    e68d:	test   %rax,%rax
    e690:	je     e758 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1e8>
    e696:	add    %r12,%rax
    e699:	mov    (%rax),%rdx
    e69c:	test   %rdx,%rdx
    e69f:	jne    e5e0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x70>
    e6a5:	mov    %rbx,%rsi
    e6a8:	xchg   %rsi,(%rax)
    e6ab:	mov    (%rbx),%rdx
    e6ae:	test   %rdx,%rdx
    e6b1:	jg     e62a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    e6b7:	movq   $0x0,(%rax)
    e6be:	jmp    e5e5 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    e6c3:	nopl   0x0(%rax,%rax,1)
    e6c8:	movzbl 0x1c861(%rip),%eax        # 2af30 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::oneTableHere>
    e6cf:	test   %al,%al
    e6d1:	jne    e646 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd6>
    e6d7:	jmp    6a17 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x1c>
    e6dc:	nopl   0x0(%rax)
    e6e0:	mov    0x1c851(%rip),%rax        # 2af38 <spin_rwlock::fair_protocol_v2::fair_detail::processWaitTableHere>
    e6e7:	test   %rax,%rax
    e6ea:	je     6a0d <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x12>
    e6f0:	lock orq $0x0,(%rsp)
    e6f6:	mov    0x8(%rsp),%rcx
    e6fb:	mov    (%rax,%rcx,1),%edx
    e6fe:	test   %edx,%edx
    e700:	je     e670 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    e706:	mov    0x10(%rsp),%rdi
    e70b:	lea    0x44(%rax,%rdi,1),%rsi
    e710:	lock addl $0x1,(%rsi)
    e714:	mov    $0x81,%edx
    e719:	xor    %r9d,%r9d
    e71c:	xor    %r8d,%r8d
    e71f:	mov    $0x7fffffff,%ecx
    e724:	mov    $0xca,%edi
    e729:	xor    %eax,%eax
    e72b:	sub    $0x8,%rsp
    e72f:	add    $0x1,%r14d
    e733:	push   $0x0
    e735:	call   5050 <syscall@plt>
    e73a:	pop    %rax
    e73b:	pop    %rdx
    e73c:	cmp    %r14d,%r13d
    e73f:	jne    e67d <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x10d>
    e745:	add    $0x38,%rsp
    e749:	pop    %rbx
    e74a:	pop    %rbp
    e74b:	pop    %r12
    e74d:	pop    %r13
    e74f:	pop    %r14
    e751:	pop    %r15
    e753:	ret
    e754:	nopl   0x0(%rax)
    e758:	call   124b0 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::ReaderTable<spin_rwlock::linux_futex_v1::LinuxFutexPlatform>::registerThread()>
    e75d:	jmp    e696 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x126>
    e762:	nopw   0x0(%rax,%rax,1)
    e768:	mov    %rcx,0x18(%rsp)
    e76d:	movl   $0x0,%fs:0xfffffffffffffffc
    e779:	call   5360 <std::chrono::_V2::steady_clock::now()@plt>
    e77e:	cmp    0x48(%rbx),%rax
    e782:	jl     e62a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    e788:	test   %rax,%rax
    e78b:	mov    $0x1,%edx
    e790:	cmovg  %rax,%rdx
    e794:	mov    0x18(%rsp),%rax
    e799:	lock cmpxchg %rdx,(%rbx)
    e79e:	jmp    e62a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    e7a3:	nopl   0x0(%rax,%rax,1)
    e7a8:	movq   $0x0,(%rax)
    e7af:	jmp    e670 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    e7b4:	nopl   0x0(%rax)
    e7b8:	jmp    69fb <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>
    e7bd:	nopl   (%rax)
    e7c0:	ret
    e7c1:	cs nopw 0x0(%rax,%rax,1)
    e7cb:	nopl   0x0(%rax,%rax,1)

