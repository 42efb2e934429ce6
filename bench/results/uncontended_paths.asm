00000000000066db <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>:
    66db:	lea    0xf(%rsp),%rsi
    66e0:	mov    %rbx,%rdi
    66e3:	call   6444 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireShared<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    66e8:	jmp    f45f <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x5f>
    66ed:	call   5510 <spin_rwlock::fair_protocol_v2::fair_detail::findProcessWaitTable()>
    66f2:	jmp    f4a0 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xa0>
    66f7:	nop

0000000000006932 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>:
    6932:	mov    %rdx,0x18(%rsp)
    6937:	call   5587 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::checkOneTable()>
    693c:	mov    0x18(%rsp),%rdx
    6941:	jmp    f5df <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xef>
    6946:	mov    %eax,%esi
    6948:	mov    %r12,%rdi
    694b:	call   72f4 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    6950:	test   %al,%al
    6952:	jne    f565 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    6958:	jmp    f5c0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd0>
    695d:	mov    %eax,%esi
    695f:	mov    %r12,%rdi
    6962:	call   7326 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::leaveAsWriter(unsigned int)>
    6967:	jmp    f585 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x95>
    696c:	mov    %eax,%esi
    696e:	mov    %r12,%rdi
    6971:	call   72f4 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    6976:	test   %al,%al
    6978:	jne    f55b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x6b>
    697e:	jmp    f81a <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x32a>

0000000000006983 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>:
    6983:	mov    %eax,%esi
    6985:	mov    %rdi,0x8(%rsp)
    698a:	call   7326 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::leaveAsWriter(unsigned int)>
    698f:	mov    0x8(%rsp),%rdi
    6994:	jmp    f876 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x36>
    6999:	mov    %eax,%esi
    699b:	mov    %rdi,0x8(%rsp)
    69a0:	call   72f4 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    69a5:	mov    0x8(%rsp),%rdi
    69aa:	test   %al,%al
    69ac:	jne    f869 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x29>
    69b2:	jmp    f89c <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x5c>
    69b7:	nop

0000000000006ff5 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int) [clone .cold]>:
    6ff5:	lea    0x1f(%rsp),%rsi
    6ffa:	mov    %r14,%rdi
    6ffd:	call   6d60 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>::acquireShared<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    7002:	jmp    f93e <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x7e>
    7007:	nop

0000000000007299 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int) [clone .cold]>:
    7299:	mov    %eax,%esi
    729b:	mov    %rdi,0x8(%rsp)
    72a0:	call   732e <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>::leaveAsWriter(unsigned int)>
    72a5:	mov    0x8(%rsp),%rdi
    72aa:	jmp    fad6 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x36>
    72af:	mov    %eax,%esi
    72b1:	mov    %rdi,0x8(%rsp)
    72b6:	call   7728 <spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>::enterWhileFree(unsigned int)>
    72bb:	mov    0x8(%rsp),%rdi
    72c0:	test   %al,%al
    72c2:	jne    fac9 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x29>
    72c8:	jmp    fafc <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x5c>

00000000000072cd <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>:
    72cd:	lea    0x2f(%rsp),%rsi
    72d2:	mov    %rbp,%rdi
    72d5:	call   6444 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireShared<spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    72da:	jmp    fc46 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x96>
    72df:	call   5510 <spin_rwlock::fair_protocol_v2::fair_detail::findProcessWaitTable()>
    72e4:	jmp    fd30 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x180>
    72e9:	call   5587 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::checkOneTable()>
    72ee:	jmp    fc86 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd6>
    72f3:	nop

0000000000007fd0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    7fd0:	test   %esi,%esi
    7fd2:	jle    8020 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    7fd4:	push   %r13
    7fd6:	mov    $0x80000000,%r13d
    7fdc:	push   %r12
    7fde:	mov    %esi,%r12d
    7fe1:	push   %rbp
    7fe2:	xor    %ebp,%ebp
    7fe4:	push   %rbx
    7fe5:	mov    %rdi,%rbx
    7fe8:	sub    $0x8,%rsp
    7fec:	nopl   0x0(%rax)
    7ff0:	mov    (%rbx),%edx
    7ff2:	test   %edx,%edx
    7ff4:	jne    8018 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    7ff6:	mov    %edx,%eax
    7ff8:	lock cmpxchg %r13d,(%rbx)
    7ffd:	jne    7ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    7fff:	xchg   %edx,(%rbx)
    8001:	add    $0x1,%ebp
    8004:	cmp    %ebp,%r12d
    8007:	jne    7ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    8009:	add    $0x8,%rsp
    800d:	pop    %rbx
    800e:	pop    %rbp
    800f:	pop    %r12
    8011:	pop    %r13
    8013:	ret
    8014:	nopl   0x0(%rax)
    8018:	call   53c0 <sched_yield@plt>
    801d:	jmp    7ff0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    801f:	nop
    8020:	ret
    8021:	data16 cs nopw 0x0(%rax,%rax,1)
    802c:	nopl   0x0(%rax)

0000000000008030 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    8030:	xor    %eax,%eax
    8032:	test   %esi,%esi
    8034:	jle    804f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    8036:	cs nopw 0x0(%rax,%rax,1)
    8040:	lock addl $0x1,(%rdi)
    8044:	lock subl $0x1,(%rdi)
    8048:	add    $0x1,%eax
    804b:	cmp    %eax,%esi
    804d:	jne    8040 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    804f:	ret

00000000000080d0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    80d0:	test   %esi,%esi
    80d2:	jle    8110 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    80d4:	push   %r12
    80d6:	mov    %esi,%r12d
    80d9:	push   %rbp
    80da:	xor    %ebp,%ebp
    80dc:	push   %rbx
    80dd:	mov    %rdi,%rbx
    80e0:	mov    (%rbx),%eax
    80e2:	test   %eax,%eax
    80e4:	js     8100 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    80e6:	lea    0x1(%rax),%edx
    80e9:	lock cmpxchg %edx,(%rbx)
    80ed:	jne    80e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    80ef:	lock subl $0x1,(%rbx)
    80f3:	add    $0x1,%ebp
    80f6:	cmp    %ebp,%r12d
    80f9:	jne    80e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    80fb:	pop    %rbx
    80fc:	pop    %rbp
    80fd:	pop    %r12
    80ff:	ret
    8100:	call   53c0 <sched_yield@plt>
    8105:	jmp    80e0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    8107:	nopw   0x0(%rax,%rax,1)
    8110:	ret
    8111:	nop
    8112:	data16 cs nopw 0x0(%rax,%rax,1)
    811d:	nopl   (%rax)

0000000000008190 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    8190:	xor    %eax,%eax
    8192:	test   %esi,%esi
    8194:	jle    81af <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    8196:	cs nopw 0x0(%rax,%rax,1)
    81a0:	lock addl $0x1,(%rdi)
    81a4:	lock subl $0x1,(%rdi)
    81a8:	add    $0x1,%eax
    81ab:	cmp    %eax,%esi
    81ad:	jne    81a0 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    81af:	ret

000000000000f400 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)>:
    f400:	test   %esi,%esi
    f402:	jle    f4e8 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xe8>
    f408:	movabs $0x9e3779b97f4a7c15,%rax
    f412:	push   %r14
    f414:	push   %r13
    f416:	mov    %rdi,%r13
    f419:	shr    $0x2,%r13
    f41d:	push   %r12
    f41f:	mov    %esi,%r12d
    f422:	imul   %rax,%r13
    f426:	push   %rbp
    f427:	xor    %ebp,%ebp
    f429:	push   %rbx
    f42a:	mov    %rdi,%rbx
    f42d:	shr    $0x39,%r13
    f431:	shl    $0x6,%r13
    f435:	sub    $0x10,%rsp
    f439:	lea    0x58(%r13),%r14
    f43d:	nopl   (%rax)
    f440:	mov    (%rbx),%eax
    f442:	mov    %eax,%edx
    f444:	and    $0x300000ff,%edx
    f44a:	cmp    $0xfd,%edx
    f450:	ja     f4e0 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0xe0>
    f456:	lea    0x1(%rax),%edx
    f459:	lock cmpxchg %edx,(%rbx)
    f45d:	jne    f442 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x42>
    f45f:	mov    $0xffffffff,%eax
    f464:	lock xadd %eax,(%rbx)
    f468:	and    $0x400000ff,%eax
    f46d:	cmp    $0x40000001,%eax
    f472:	je     f490 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x90>
    f474:	add    $0x1,%ebp
    f477:	cmp    %ebp,%r12d
    f47a:	jne    f440 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x40>
    f47c:	add    $0x10,%rsp
    f480:	pop    %rbx
    f481:	pop    %rbp
    f482:	pop    %r12
    f484:	pop    %r13
    f486:	pop    %r14
    f488:	ret
    f489:	nopl   0x0(%rax)
    f490:	mov    0x20b69(%rip),%rax        # 30000 <spin_rwlock::fair_protocol_v2::fair_detail::processWaitTableHere>
    f497:	test   %rax,%rax
    f49a:	je     66ed <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]+0x12>
    f4a0:	lock orq $0x0,(%rsp)
    f4a6:	mov    (%rax,%r14,1),%edx
    f4aa:	test   %edx,%edx
    f4ac:	je     f474 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x74>
    f4ae:	lea    0x44(%rax,%r13,1),%rsi
    f4b3:	lock addl $0x1,(%rsi)
    f4b7:	mov    $0x81,%edx
    f4bc:	xor    %r9d,%r9d
    f4bf:	xor    %r8d,%r8d
    f4c2:	mov    $0x7fffffff,%ecx
    f4c7:	mov    $0xca,%edi
    f4cc:	xor    %eax,%eax
    f4ce:	sub    $0x8,%rsp
    f4d2:	push   $0x0
    f4d4:	call   5050 <syscall@plt>
    f4d9:	pop    %rax
    f4da:	pop    %rdx
    f4db:	jmp    f474 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x74>
    f4dd:	nopl   (%rax)
    f4e0:	jmp    66db <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>
    f4e5:	nopl   (%rax)
    f4e8:	ret
    f4e9:	nopl   0x0(%rax)

000000000000f4f0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)>:
    f4f0:	test   %esi,%esi
    f4f2:	jle    f80e <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x31e>
    f4f8:	push   %r15
    f4fa:	lea    0xe57f(%rip),%rax        # 1da80 <spin_rwlock_read_mostly_protocol_v1_visible_readers>
    f501:	xor    %r15d,%r15d
    f504:	push   %r14
    f506:	mov    %rdi,%r14
    f509:	movabs $0x9e3779b97f4a7c15,%rdi
    f513:	imul   %r14,%rdi
    f517:	push   %r13
    f519:	push   %r12
    f51b:	lea    0x40(%r14),%r12
    f51f:	push   %rbp
    f520:	push   %rbx
    f521:	shr    $0x3d,%rdi
    f525:	lea    0x40(%rax,%rdi,8),%rax
    f52a:	sub    $0x68,%rsp
    f52e:	mov    %rax,0x40(%rsp)
    f533:	lea    0x50(%rsp),%rbx
    f538:	mov    %rdi,0x48(%rsp)
    f53d:	mov    %esi,0x14(%rsp)
    f541:	jmp    f594 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xa4>
    f543:	nopl   0x0(%rax,%rax,1)
    f548:	mov    $0xff,%ecx
    f54d:	xor    %eax,%eax
    f54f:	lock cmpxchg %ecx,(%r12)
    f555:	jne    f80f <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x31f>
    f55b:	movq   $0x0,(%rsp)
    f563:	xor    %ebp,%ebp
    f565:	mov    (%r14),%rdx
    f568:	mov    %rdx,0x8(%rsp)
    f56d:	test   %rdx,%rdx
    f570:	jne    f5d0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xe0>
    f572:	mov    $0xff,%eax
    f577:	xor    %esi,%esi
    f579:	lock cmpxchg %esi,(%r12)
    f57f:	jne    695d <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x2b>
    f585:	add    $0x1,%r15d
    f589:	cmp    %r15d,0x14(%rsp)
    f58e:	je     f794 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2a4>
    f594:	mov    (%r14),%rbp
    f597:	test   %rbp,%rbp
    f59a:	jg     f548 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x58>
    f59c:	movq   $0x0,(%rsp)
    f5a4:	xor    %ebp,%ebp
    f5a6:	mov    $0xff,%ecx
    f5ab:	xor    %eax,%eax
    f5ad:	lock cmpxchg %ecx,(%r12)
    f5b3:	je     f565 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    f5b5:	test   $0x200000ff,%eax
    f5ba:	je     6946 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x14>
    f5c0:	lea    0x50(%rsp),%rsi
    f5c5:	mov    %r12,%rdi
    f5c8:	call   66f8 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireExclusive<spin_rwlock::fair_protocol_v2::fair_detail::AsWriter, spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    f5cd:	jmp    f565 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    f5cf:	nop
    f5d0:	movzbl 0x1e9d9(%rip),%eax        # 2dfb0 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::oneTableHere>
    f5d7:	test   %al,%al
    f5d9:	je     6932 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>
    f5df:	mov    %rdx,0x20(%rsp)
    f5e4:	xor    %eax,%eax
    f5e6:	xchg   %rax,(%r14)
    f5e9:	call   5380 <std::chrono::_V2::steady_clock::now()@plt>
    f5ee:	mov    %rax,0x18(%rsp)
    f5f3:	mov    0x1e8c7(%rip),%eax        # 2dec0 <spin_rwlock_read_mostly_protocol_v1_visible_readers+0x10440>
    f5f9:	test   %eax,%eax
    f5fb:	mov    0x20(%rsp),%rdx
    f600:	je     f6d1 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1e1>
    f606:	mov    0x48(%rsp),%rdi
    f60b:	mov    0x40(%rsp),%r13
    f610:	mov    %r15d,0x20(%rsp)
    f615:	lea    0xe4a4(%rip),%rsi        # 1dac0 <spin_rwlock_read_mostly_protocol_v1_visible_readers+0x40>
    f61c:	mov    %rdx,0x28(%rsp)
    f621:	lea    (%rdi,%rax,8),%rax
    f625:	mov    %r12,0x38(%rsp)
    f62a:	lea    (%rsi,%rax,8),%rax
    f62e:	mov    %rbp,0x30(%rsp)
    f633:	mov    %r13,%rbp
    f636:	mov    %rax,%r13
    f639:	nopl   0x0(%rax)
    f640:	xor    %r15d,%r15d
    f643:	mov    $0x3e8,%r12d
    f649:	jmp    f656 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x166>
    f64b:	nopl   0x0(%rax,%rax,1)
    f650:	pause
    f652:	add    $0x1,%r15d
    f656:	mov    0x0(%rbp),%rax
    f65a:	cmp    %rax,%r14
    f65d:	jne    f6b0 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1c0>
    f65f:	cmp    $0x3f,%r15d
    f663:	jbe    f650 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x160>
    f665:	cmp    $0x4f,%r15d
    f669:	ja     f678 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x188>
    f66b:	call   53c0 <sched_yield@plt>
    f670:	jmp    f652 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x162>
    f672:	nopw   0x0(%rax,%rax,1)
    f678:	xor    %r8d,%r8d
    f67b:	xor    %edx,%edx
    f67d:	xor    %eax,%eax
    f67f:	mov    %rbx,%rcx
    f682:	mov    $0x1,%esi
    f687:	mov    $0xe6,%edi
    f68c:	mov    %r12,0x58(%rsp)
    f691:	add    %r12,%r12
    f694:	movq   $0x0,0x50(%rsp)
    f69d:	call   5050 <syscall@plt>
    f6a2:	mov    $0xf4240,%eax
    f6a7:	cmp    %rax,%r12
    f6aa:	cmovg  %rax,%r12
    f6ae:	jmp    f652 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x162>
    f6b0:	add    $0x40,%rbp
    f6b4:	cmp    %rbp,%r13
    f6b7:	jne    f640 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x150>
    f6bd:	mov    0x20(%rsp),%r15d
    f6c2:	mov    0x28(%rsp),%rdx
    f6c7:	mov    0x30(%rsp),%rbp
    f6cc:	mov    0x38(%rsp),%r12
    f6d1:	mov    %rdx,0x20(%rsp)
    f6d6:	call   5380 <std::chrono::_V2::steady_clock::now()@plt>
    f6db:	mov    0x18(%rsp),%rdi
    f6e0:	mov    0x20(%rsp),%rdx
    f6e5:	mov    %rax,%rsi
    f6e8:	sub    %rdi,%rax
    f6eb:	test   %rdx,%rdx
    f6ee:	jle    f7a3 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2b3>
    f6f4:	mov    0x8(%rsp),%rdi
    f6f9:	mov    0x18(%rsp),%rcx
    f6fe:	sub    %rdi,%rcx
    f701:	lea    (%rax,%rax,1),%rdi
    f705:	cmp    %rdi,%rcx
    f708:	jge    f7c1 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x2d1>
    f70e:	movzwl 0x46(%r14),%edi
    f713:	movzwl 0x44(%r14),%ecx
    f718:	add    $0x1,%edi
    f71b:	mov    %di,0x46(%r14)
    f720:	cmp    $0x1,%di
    f724:	ja     f732 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x242>
    f726:	cmp    $0x270f,%rax
    f72c:	jle    f804 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x314>
    f732:	mov    $0x3e8,%edi
    f737:	add    %ecx,%ecx
    f739:	mov    $0x40,%r8d
    f73f:	cmp    %di,%cx
    f742:	cmova  %edi,%ecx
    f745:	mov    $0x1,%edi
    f74a:	test   %cx,%cx
    f74d:	cmove  %edi,%ecx
    f750:	xor    %edx,%edx
    f752:	mov    $0x4,%edi
    f757:	cmp    $0x2710,%rax
    f75d:	mov    %dx,0x46(%r14)
    f762:	cmovge %r8,%rdi
    f766:	mov    %cx,0x44(%r14)
    f76b:	movzwl %cx,%ecx
    f76e:	imul   %rdi,%rax
    f772:	imul   $0xf4240,%rcx,%rcx
    f779:	add    %rcx,%rax
    f77c:	mov    $0x3b9aca00,%ecx
    f781:	cmp    %rcx,%rax
    f784:	cmovg  %rcx,%rax
    f788:	add    %rsi,%rax
    f78b:	mov    %rax,0x48(%r14)
    f78f:	jmp    f572 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x82>
    f794:	add    $0x68,%rsp
    f798:	pop    %rbx
    f799:	pop    %rbp
    f79a:	pop    %r12
    f79c:	pop    %r13
    f79e:	pop    %r14
    f7a0:	pop    %r15
    f7a2:	ret
    f7a3:	cmpq   $0x0,(%rsp)
    f7a8:	jle    f70e <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x21e>
    f7ae:	mov    (%rsp),%rdi
    f7b2:	mov    %rbp,0x18(%rsp)
    f7b7:	mov    %rdi,0x8(%rsp)
    f7bc:	jmp    f6f4 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x204>
    f7c1:	xor    %edi,%edi
    f7c3:	movzwl 0x44(%r14),%ecx
    f7c8:	mov    %di,0x46(%r14)
    f7cd:	cmp    $0x270f,%rax
    f7d3:	jle    f7fc <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x30c>
    f7d5:	mov    $0x3e8,%edi
    f7da:	add    %ecx,%ecx
    f7dc:	cmp    %di,%cx
    f7df:	cmova  %edi,%ecx
    f7e2:	mov    $0x1,%edi
    f7e7:	test   %cx,%cx
    f7ea:	cmove  %edi,%ecx
    f7ed:	mov    $0x40,%edi
    f7f2:	mov    %cx,0x44(%r14)
    f7f7:	jmp    f76b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x27b>
    f7fc:	shr    %cx
    f7ff:	mov    %cx,0x44(%r14)
    f804:	mov    $0x4,%edi
    f809:	jmp    f76b <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x27b>
    f80e:	ret
    f80f:	test   $0x200000ff,%eax
    f814:	je     696c <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x3a>
    f81a:	mov    $0xffffffffffffffff,%rcx
    f821:	mov    %rbp,%rax
    f824:	lock cmpxchg %rcx,(%r14)
    f829:	mov    %rax,(%rsp)
    f82d:	jne    f59c <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xac>
    f833:	call   5380 <std::chrono::_V2::steady_clock::now()@plt>
    f838:	mov    %rax,%rbp
    f83b:	jmp    f5a6 <void writePairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xb6>

000000000000f840 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)>:
    f840:	test   %esi,%esi
    f842:	jle    f890 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x50>
    f844:	push   %r13
    f846:	mov    %esi,%r13d
    f849:	push   %r12
    f84b:	xor    %r12d,%r12d
    f84e:	push   %rbp
    f84f:	mov    $0xff,%ebp
    f854:	push   %rbx
    f855:	xor    %ebx,%ebx
    f857:	sub    $0x28,%rsp
    f85b:	nopl   0x0(%rax,%rax,1)
    f860:	mov    %r12d,%eax
    f863:	lock cmpxchg %ebp,(%rdi)
    f867:	jne    f891 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x51>
    f869:	mov    %ebp,%eax
    f86b:	lock cmpxchg %r12d,(%rdi)
    f870:	jne    6983 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]>
    f876:	add    $0x1,%ebx
    f879:	cmp    %ebx,%r13d
    f87c:	jne    f860 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x20>
    f87e:	add    $0x28,%rsp
    f882:	pop    %rbx
    f883:	pop    %rbp
    f884:	pop    %r12
    f886:	pop    %r13
    f888:	ret
    f889:	nopl   0x0(%rax)
    f890:	ret
    f891:	test   $0x200000ff,%eax
    f896:	je     6999 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int) [clone .cold]+0x16>
    f89c:	lea    0x1f(%rsp),%rsi
    f8a1:	mov    %rdi,0x8(%rsp)
    f8a6:	call   66f8 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>::acquireExclusive<spin_rwlock::fair_protocol_v2::fair_detail::AsWriter, spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    f8ab:	mov    0x8(%rsp),%rdi
    f8b0:	jmp    f869 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock>, &bench::kFairName>&, int)+0x29>
    f8b2:	data16 cs nopw 0x0(%rax,%rax,1)
    f8bd:	nopl   (%rax)

000000000000f8c0 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)>:
    f8c0:	test   %esi,%esi
    f8c2:	jle    fa90 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x1d0>
    f8c8:	movabs $0x9e3779b97f4a7c15,%rax
    f8d2:	push   %r15
    f8d4:	xor    %r15d,%r15d
    f8d7:	push   %r14
    f8d9:	mov    %rdi,%r14
    f8dc:	push   %r13
    f8de:	mov    %rdi,%r13
    f8e1:	shr    $0x2,%r13
    f8e5:	push   %r12
    f8e7:	imul   %rax,%r13
    f8eb:	push   %rbp
    f8ec:	lea    0x1e6cd(%rip),%rax        # 2dfc0 <spin_rwlock::fair_protocol_v2::fair_detail::portableWaitTable>
    f8f3:	push   %rbx
    f8f4:	mov    %esi,%ebx
    f8f6:	shr    $0x39,%r13
    f8fa:	shl    $0x6,%r13
    f8fe:	sub    $0x28,%rsp
    f902:	lea    0x58(%rax,%r13,1),%rax
    f907:	mov    %rax,(%rsp)
    f90b:	jmp    f91d <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x5d>
    f90d:	nopl   (%rax)
    f910:	add    $0x1,%r15d
    f914:	cmp    %r15d,%ebx
    f917:	je     f9f9 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x139>
    f91d:	mov    (%r14),%eax
    f920:	mov    %eax,%esi
    f922:	and    $0x300000ff,%esi
    f928:	cmp    $0xfd,%esi
    f92e:	ja     fa10 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x150>
    f934:	lea    0x1(%rax),%esi
    f937:	lock cmpxchg %esi,(%r14)
    f93c:	jne    f920 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x60>
    f93e:	mov    $0xffffffff,%eax
    f943:	lock xadd %eax,(%r14)
    f948:	and    $0x400000ff,%eax
    f94d:	cmp    $0x40000001,%eax
    f952:	jne    f910 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x50>
    f954:	lock orq $0x0,(%rsp)
    f95a:	mov    (%rsp),%rax
    f95e:	mov    (%rax),%eax
    f960:	test   %eax,%eax
    f962:	je     f910 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x50>
    f964:	lea    0x1e655(%rip),%rax        # 2dfc0 <spin_rwlock::fair_protocol_v2::fair_detail::portableWaitTable>
    f96b:	lea    0x44(%rax,%r13,1),%rbp
    f970:	lock addl $0x1,0x0(%rbp)
    f975:	shr    $0x2,%rbp
    f979:	mov    %rbp,0x8(%rsp)
    f97e:	movzbl 0x20683(%rip),%eax        # 30008 <guard variable for spin_rwlock::portable_v1::portable_detail::parkingTable()::table>
    f985:	test   %al,%al
    f987:	je     fa18 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x158>
    f98d:	mov    0x2067c(%rip),%r12        # 30010 <spin_rwlock::portable_v1::portable_detail::parkingTable()::table>
    f994:	movabs $0x9e3779b97f4a7c15,%rax
    f99e:	lock orq $0x0,(%rsp)
    f9a4:	mov    0x8(%rsp),%rbp
    f9a9:	imul   %rax,%rbp
    f9ad:	shr    $0x39,%rbp
    f9b1:	shl    $0x7,%rbp
    f9b5:	mov    0x58(%r12,%rbp,1),%eax
    f9ba:	test   %eax,%eax
    f9bc:	je     f910 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x50>
    f9c2:	lea    (%r12,%rbp,1),%rdi
    f9c6:	mov    %rdi,0x8(%rsp)
    f9cb:	call   53d0 <pthread_mutex_lock@plt>
    f9d0:	mov    0x8(%rsp),%rdi
    f9d5:	test   %eax,%eax
    f9d7:	jne    fa91 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x1d1>
    f9dd:	call   5270 <pthread_mutex_unlock@plt>
    f9e2:	add    $0x1,%r15d
    f9e6:	lea    0x28(%r12,%rbp,1),%rdi
    f9eb:	call   5460 <std::condition_variable::notify_all()@plt>
    f9f0:	cmp    %r15d,%ebx
    f9f3:	jne    f91d <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x5d>
    f9f9:	add    $0x28,%rsp
    f9fd:	pop    %rbx
    f9fe:	pop    %rbp
    f9ff:	pop    %r12
    fa01:	pop    %r13
    fa03:	pop    %r14
    fa05:	pop    %r15
    fa07:	ret
    fa08:	nopl   0x0(%rax,%rax,1)
    fa10:	jmp    6ff5 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int) [clone .cold]>
    fa15:	nopl   (%rax)
    fa18:	lea    0x205e9(%rip),%rdi        # 30008 <guard variable for spin_rwlock::portable_v1::portable_detail::parkingTable()::table>
    fa1f:	call   54b0 <__cxa_guard_acquire@plt>
    fa24:	test   %eax,%eax
    fa26:	je     f98d <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0xcd>
    fa2c:	lea    0x2060d(%rip),%rbp        # 30040 <spin_rwlock::portable_v1::portable_detail::parkingTable()::storage>
    fa33:	pxor   %xmm0,%xmm0
    fa37:	lea    0x4000(%rbp),%r12
    fa3e:	xchg   %ax,%ax
    fa40:	movq   $0x0,0x20(%rbp)
    fa48:	lea    0x28(%rbp),%rdi
    fa4c:	sub    $0xffffffffffffff80,%rbp
    fa50:	movaps %xmm0,-0x80(%rbp)
    fa54:	movaps %xmm0,-0x70(%rbp)
    fa58:	call   53a0 <std::condition_variable::condition_variable()@plt>
    fa5d:	movl   $0x0,-0x28(%rbp)
    fa64:	cmp    %r12,%rbp
    fa67:	pxor   %xmm0,%xmm0
    fa6b:	jne    fa40 <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x180>
    fa6d:	lea    0x205cc(%rip),%rax        # 30040 <spin_rwlock::portable_v1::portable_detail::parkingTable()::storage>
    fa74:	lea    0x2058d(%rip),%rdi        # 30008 <guard variable for spin_rwlock::portable_v1::portable_detail::parkingTable()::table>
    fa7b:	mov    %rax,0x2058e(%rip)        # 30010 <spin_rwlock::portable_v1::portable_detail::parkingTable()::table>
    fa82:	call   5210 <__cxa_guard_release@plt>
    fa87:	jmp    f98d <void readPairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0xcd>
    fa8c:	nopl   0x0(%rax)
    fa90:	ret
    fa91:	mov    %eax,%edi
    fa93:	call   5230 <std::__throw_system_error(int)@plt>
    fa98:	nopl   0x0(%rax,%rax,1)

000000000000faa0 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)>:
    faa0:	test   %esi,%esi
    faa2:	jle    faf0 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x50>
    faa4:	push   %r13
    faa6:	mov    %esi,%r13d
    faa9:	push   %r12
    faab:	xor    %r12d,%r12d
    faae:	push   %rbp
    faaf:	mov    $0xff,%ebp
    fab4:	push   %rbx
    fab5:	xor    %ebx,%ebx
    fab7:	sub    $0x28,%rsp
    fabb:	nopl   0x0(%rax,%rax,1)
    fac0:	mov    %r12d,%eax
    fac3:	lock cmpxchg %ebp,(%rdi)
    fac7:	jne    faf1 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x51>
    fac9:	mov    %ebp,%eax
    facb:	lock cmpxchg %r12d,(%rdi)
    fad0:	jne    7299 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int) [clone .cold]>
    fad6:	add    $0x1,%ebx
    fad9:	cmp    %ebx,%r13d
    fadc:	jne    fac0 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x20>
    fade:	add    $0x28,%rsp
    fae2:	pop    %rbx
    fae3:	pop    %rbp
    fae4:	pop    %r12
    fae6:	pop    %r13
    fae8:	ret
    fae9:	nopl   0x0(%rax)
    faf0:	ret
    faf1:	test   $0x200000ff,%eax
    faf6:	je     72af <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int) [clone .cold]+0x16>
    fafc:	lea    0x1f(%rsp),%rsi
    fb01:	mov    %rdi,0x8(%rsp)
    fb06:	call   7008 <bool spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>::acquireExclusive<spin_rwlock::fair_protocol_v2::fair_detail::AsWriter, spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> >(spin_rwlock::waiting_v1::waiting::NoDeadline<std::chrono::_V2::steady_clock> const&) [clone .isra.0]>
    fb0b:	mov    0x8(%rsp),%rdi
    fb10:	jmp    fac9 <void writePairs<bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName> >(bench::StandardShared<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::portable_v1::PortablePlatform, std::chrono::_V2::steady_clock>, &bench::kFairPortableName>&, int)+0x29>
    fb12:	data16 cs nopw 0x0(%rax,%rax,1)
    fb1d:	nopl   (%rax)

000000000000fbb0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)>:
    fbb0:	test   %esi,%esi
    fbb2:	jle    fe00 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x250>
    fbb8:	movabs $0x9e3779b97f4a7c15,%rax
    fbc2:	push   %r15
    fbc4:	lea    0xffffffffffffffd8,%r15
    fbcc:	push   %r14
    fbce:	push   %r13
    fbd0:	mov    %esi,%r13d
    fbd3:	push   %r12
    fbd5:	mov    %rdi,%r12
    fbd8:	push   %rbp
    fbd9:	imul   %rax,%r12
    fbdd:	lea    0x40(%rdi),%rbp
    fbe1:	mov    %rbp,%r14
    fbe4:	push   %rbx
    fbe5:	mov    %rdi,%rbx
    fbe8:	shr    $0x2,%r14
    fbec:	imul   %rax,%r14
    fbf0:	shr    $0x3d,%r12
    fbf4:	sub    $0x38,%rsp
    fbf8:	shl    $0x3,%r12
    fbfc:	shr    $0x39,%r14
    fc00:	shl    $0x6,%r14
    fc04:	lea    0x58(%r14),%rax
    fc08:	mov    %r14,0x10(%rsp)
    fc0d:	xor    %r14d,%r14d
    fc10:	mov    %rax,0x8(%rsp)
    fc15:	jmp    fcbd <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x10d>
    fc1a:	nopw   0x0(%rax,%rax,1)
    fc20:	call   fb70 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::ReaderTable<spin_rwlock::linux_futex_v1::LinuxFutexPlatform>::askedForALineAgain() [clone .isra.0]>
    fc25:	mov    0x0(%rbp),%eax
    fc28:	mov    %eax,%edx
    fc2a:	and    $0x300000ff,%edx
    fc30:	cmp    $0xfd,%edx
    fc36:	ja     fdf8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x248>
    fc3c:	lea    0x1(%rax),%edx
    fc3f:	lock cmpxchg %edx,0x0(%rbp)
    fc44:	jne    fc28 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x78>
    fc46:	mov    (%rbx),%rcx
    fc49:	test   %rcx,%rcx
    fc4c:	jne    fc6a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    fc4e:	mov    %fs:0xfffffffffffffffc,%eax
    fc56:	lea    0x1(%rax),%edx
    fc59:	cmp    $0x7,%edx
    fc5c:	ja     fda8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1f8>
    fc62:	mov    %edx,%fs:0xfffffffffffffffc
    fc6a:	mov    %fs:(%r15),%rax
    fc6e:	test   %rax,%rax
    fc71:	je     fd08 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x158>
    fc77:	add    %r12,%rax
    fc7a:	mov    (%rax),%rdx
    fc7d:	cmp    %rbx,%rdx
    fc80:	je     fde8 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x238>
    fc86:	cmpq   $0x0,%fs:0x8(%r15)
    fc8c:	je     fc9a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xea>
    fc8e:	mov    %rbx,%rdi
    fc91:	call   11860 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >::releasedFromKeptLine()>
    fc96:	test   %al,%al
    fc98:	jne    fcb0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    fc9a:	mov    $0xffffffff,%eax
    fc9f:	lock xadd %eax,0x0(%rbp)
    fca4:	and    $0x400000ff,%eax
    fca9:	cmp    $0x40000001,%eax
    fcae:	je     fd20 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x170>
    fcb0:	add    $0x1,%r14d
    fcb4:	cmp    %r14d,%r13d
    fcb7:	je     fd85 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1d5>
    fcbd:	mov    (%rbx),%rax
    fcc0:	test   %rax,%rax
    fcc3:	jle    fc25 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    fcc9:	mov    %fs:(%r15),%rax
    fccd:	test   %rax,%rax
    fcd0:	je     fd98 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x1e8>
    fcd6:	add    %r12,%rax
    fcd9:	mov    (%rax),%rdx
    fcdc:	test   %rdx,%rdx
    fcdf:	jne    fc20 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x70>
    fce5:	mov    %rbx,%rsi
    fce8:	xchg   %rsi,(%rax)
    fceb:	mov    (%rbx),%rdx
    fcee:	test   %rdx,%rdx
    fcf1:	jg     fc6a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    fcf7:	movq   $0x0,(%rax)
    fcfe:	jmp    fc25 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x75>
    fd03:	nopl   0x0(%rax,%rax,1)
    fd08:	movzbl 0x1e2a1(%rip),%eax        # 2dfb0 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::oneTableHere>
    fd0f:	test   %al,%al
    fd11:	jne    fc86 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xd6>
    fd17:	jmp    72e9 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x1c>
    fd1c:	nopl   0x0(%rax)
    fd20:	mov    0x202d9(%rip),%rax        # 30000 <spin_rwlock::fair_protocol_v2::fair_detail::processWaitTableHere>
    fd27:	test   %rax,%rax
    fd2a:	je     72df <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]+0x12>
    fd30:	lock orq $0x0,(%rsp)
    fd36:	mov    0x8(%rsp),%rcx
    fd3b:	mov    (%rax,%rcx,1),%edx
    fd3e:	test   %edx,%edx
    fd40:	je     fcb0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    fd46:	mov    0x10(%rsp),%rdi
    fd4b:	lea    0x44(%rax,%rdi,1),%rsi
    fd50:	lock addl $0x1,(%rsi)
    fd54:	mov    $0x81,%edx
    fd59:	xor    %r9d,%r9d
    fd5c:	xor    %r8d,%r8d
    fd5f:	mov    $0x7fffffff,%ecx
    fd64:	mov    $0xca,%edi
    fd69:	xor    %eax,%eax
    fd6b:	sub    $0x8,%rsp
    fd6f:	add    $0x1,%r14d
    fd73:	push   $0x0
    fd75:	call   5050 <syscall@plt>
    fd7a:	pop    %rax
    fd7b:	pop    %rdx
    fd7c:	cmp    %r14d,%r13d
    fd7f:	jne    fcbd <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x10d>
    fd85:	add    $0x38,%rsp
    fd89:	pop    %rbx
    fd8a:	pop    %rbp
    fd8b:	pop    %r12
    fd8d:	pop    %r13
    fd8f:	pop    %r14
    fd91:	pop    %r15
    fd93:	ret
    fd94:	nopl   0x0(%rax)
    fd98:	call   142b0 <spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::ReaderTable<spin_rwlock::linux_futex_v1::LinuxFutexPlatform>::registerThread()>
    fd9d:	jmp    fcd6 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x126>
    fda2:	nopw   0x0(%rax,%rax,1)
    fda8:	mov    %rcx,0x18(%rsp)
    fdad:	movl   $0x0,%fs:0xfffffffffffffffc
    fdb9:	call   5380 <std::chrono::_V2::steady_clock::now()@plt>
    fdbe:	cmp    0x48(%rbx),%rax
    fdc2:	jl     fc6a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    fdc8:	test   %rax,%rax
    fdcb:	mov    $0x1,%edx
    fdd0:	cmovg  %rax,%rdx
    fdd4:	mov    0x18(%rsp),%rax
    fdd9:	lock cmpxchg %rdx,(%rbx)
    fdde:	jmp    fc6a <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0xba>
    fde3:	nopl   0x0(%rax,%rax,1)
    fde8:	movq   $0x0,(%rax)
    fdef:	jmp    fcb0 <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int)+0x100>
    fdf4:	nopl   0x0(%rax)
    fdf8:	jmp    72cd <void readPairs<bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName> >(bench::StandardShared<spin_rwlock::read_mostly_protocol_v1::read_mostly_detail::BasicReadMostlySharedMutex<spin_rwlock::fair_protocol_v2::fair_detail::BasicFairSharedMutex<spin_rwlock::linux_futex_v1::LinuxFutexPlatform, std::chrono::_V2::steady_clock> >, &bench::kReadMostlyName>&, int) [clone .cold]>
    fdfd:	nopl   (%rax)
    fe00:	ret
    fe01:	cs nopw 0x0(%rax,%rax,1)
    fe0b:	nopl   0x0(%rax,%rax,1)

