00000000000015f0 <void readPairs<NoLock>(NoLock&, int)>:
    15f0:	test   %esi,%esi
    15f2:	jle    1607 <void readPairs<NoLock>(NoLock&, int)+0x17>
    15f4:	xor    %eax,%eax
    15f6:	cs nopw 0x0(%rax,%rax,1)
    1600:	add    $0x1,%eax
    1603:	cmp    %eax,%esi
    1605:	jne    1600 <void readPairs<NoLock>(NoLock&, int)+0x10>
    1607:	ret
    1608:	nopl   0x0(%rax,%rax,1)

0000000000001610 <void writePairs<NoLock>(NoLock&, int)>:
    1610:	test   %esi,%esi
    1612:	jle    1627 <void writePairs<NoLock>(NoLock&, int)+0x17>
    1614:	xor    %eax,%eax
    1616:	cs nopw 0x0(%rax,%rax,1)
    1620:	add    $0x1,%eax
    1623:	cmp    %eax,%esi
    1625:	jne    1620 <void writePairs<NoLock>(NoLock&, int)+0x10>
    1627:	ret
    1628:	nopl   0x0(%rax,%rax,1)

0000000000001630 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    1630:	xor    %eax,%eax
    1632:	test   %esi,%esi
    1634:	jle    164f <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    1636:	cs nopw 0x0(%rax,%rax,1)
    1640:	lock addl $0x1,(%rdi)
    1644:	lock subl $0x1,(%rdi)
    1648:	add    $0x1,%eax
    164b:	cmp    %eax,%esi
    164d:	jne    1640 <void writePairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    164f:	ret

0000000000001650 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)>:
    1650:	xor    %eax,%eax
    1652:	test   %esi,%esi
    1654:	jle    166f <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x1f>
    1656:	cs nopw 0x0(%rax,%rax,1)
    1660:	lock addl $0x1,(%rdi)
    1664:	lock subl $0x1,(%rdi)
    1668:	add    $0x1,%eax
    166b:	cmp    %eax,%esi
    166d:	jne    1660 <void readPairs<bench::FetchAddFloor>(bench::FetchAddFloor&, int)+0x10>
    166f:	ret

0000000000001670 <void writePairs<bench::StdMutex>(bench::StdMutex&, int)>:
    1670:	test   %esi,%esi
    1672:	jle    16a8 <void writePairs<bench::StdMutex>(bench::StdMutex&, int)+0x38>
    1674:	push   %r12
    1676:	mov    %esi,%r12d
    1679:	push   %rbp
    167a:	mov    %rdi,%rbp
    167d:	push   %rbx
    167e:	xor    %ebx,%ebx
    1680:	mov    %rbp,%rdi
    1683:	call   1150 <pthread_mutex_lock@plt>
    1688:	test   %eax,%eax
    168a:	jne    16a9 <void writePairs<bench::StdMutex>(bench::StdMutex&, int)+0x39>
    168c:	mov    %rbp,%rdi
    168f:	call   10b0 <pthread_mutex_unlock@plt>
    1694:	add    $0x1,%ebx
    1697:	cmp    %ebx,%r12d
    169a:	jne    1680 <void writePairs<bench::StdMutex>(bench::StdMutex&, int)+0x10>
    169c:	pop    %rbx
    169d:	pop    %rbp
    169e:	pop    %r12
    16a0:	ret
    16a1:	nopl   0x0(%rax)
    16a8:	ret
    16a9:	mov    %eax,%edi
    16ab:	call   10a0 <std::__throw_system_error(int)@plt>

00000000000016b0 <void writePairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)>:
    16b0:	test   %esi,%esi
    16b2:	jle    16e8 <void writePairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x38>
    16b4:	push   %r12
    16b6:	mov    %esi,%r12d
    16b9:	push   %rbp
    16ba:	mov    %rdi,%rbp
    16bd:	push   %rbx
    16be:	xor    %ebx,%ebx
    16c0:	mov    %rbp,%rdi
    16c3:	call   1160 <pthread_rwlock_wrlock@plt>
    16c8:	cmp    $0x23,%eax
    16cb:	je     16e9 <void writePairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x39>
    16cd:	mov    %rbp,%rdi
    16d0:	call   1130 <pthread_rwlock_unlock@plt>
    16d5:	add    $0x1,%ebx
    16d8:	cmp    %ebx,%r12d
    16db:	jne    16c0 <void writePairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x10>
    16dd:	pop    %rbx
    16de:	pop    %rbp
    16df:	pop    %r12
    16e1:	ret
    16e2:	nopw   0x0(%rax,%rax,1)
    16e8:	ret
    16e9:	mov    $0x23,%edi
    16ee:	call   10a0 <std::__throw_system_error(int)@plt>
    16f3:	data16 cs nopw 0x0(%rax,%rax,1)
    16fe:	xchg   %ax,%ax

0000000000001700 <void writePairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)>:
    1700:	test   %esi,%esi
    1702:	jle    1730 <void writePairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)+0x30>
    1704:	push   %r12
    1706:	mov    %esi,%r12d
    1709:	push   %rbp
    170a:	mov    %rdi,%rbp
    170d:	push   %rbx
    170e:	xor    %ebx,%ebx
    1710:	mov    %rbp,%rdi
    1713:	call   1160 <pthread_rwlock_wrlock@plt>
    1718:	mov    %rbp,%rdi
    171b:	call   1130 <pthread_rwlock_unlock@plt>
    1720:	add    $0x1,%ebx
    1723:	cmp    %ebx,%r12d
    1726:	jne    1710 <void writePairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)+0x10>
    1728:	pop    %rbx
    1729:	pop    %rbp
    172a:	pop    %r12
    172c:	ret
    172d:	nopl   (%rax)
    1730:	ret
    1731:	data16 cs nopw 0x0(%rax,%rax,1)
    173c:	nopl   0x0(%rax)

0000000000001740 <void writePairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)>:
    1740:	test   %esi,%esi
    1742:	jle    1770 <void writePairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)+0x30>
    1744:	push   %r12
    1746:	mov    %esi,%r12d
    1749:	push   %rbp
    174a:	mov    %rdi,%rbp
    174d:	push   %rbx
    174e:	xor    %ebx,%ebx
    1750:	mov    %rbp,%rdi
    1753:	call   1160 <pthread_rwlock_wrlock@plt>
    1758:	mov    %rbp,%rdi
    175b:	call   1130 <pthread_rwlock_unlock@plt>
    1760:	add    $0x1,%ebx
    1763:	cmp    %ebx,%r12d
    1766:	jne    1750 <void writePairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)+0x10>
    1768:	pop    %rbx
    1769:	pop    %rbp
    176a:	pop    %r12
    176c:	ret
    176d:	nopl   (%rax)
    1770:	ret
    1771:	data16 cs nopw 0x0(%rax,%rax,1)
    177c:	nopl   0x0(%rax)

0000000000001780 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    1780:	test   %esi,%esi
    1782:	jle    17c0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x40>
    1784:	push   %r12
    1786:	mov    %esi,%r12d
    1789:	push   %rbp
    178a:	xor    %ebp,%ebp
    178c:	push   %rbx
    178d:	mov    %rdi,%rbx
    1790:	mov    (%rbx),%eax
    1792:	test   %eax,%eax
    1794:	js     17b0 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x30>
    1796:	lea    0x1(%rax),%edx
    1799:	lock cmpxchg %edx,(%rbx)
    179d:	jne    1790 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    179f:	lock subl $0x1,(%rbx)
    17a3:	add    $0x1,%ebp
    17a6:	cmp    %ebp,%r12d
    17a9:	jne    1790 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    17ab:	pop    %rbx
    17ac:	pop    %rbp
    17ad:	pop    %r12
    17af:	ret
    17b0:	call   1140 <sched_yield@plt>
    17b5:	jmp    1790 <void readPairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x10>
    17b7:	nopw   0x0(%rax,%rax,1)
    17c0:	ret
    17c1:	data16 cs nopw 0x0(%rax,%rax,1)
    17cc:	nopl   0x0(%rax)

00000000000017d0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)>:
    17d0:	test   %esi,%esi
    17d2:	jle    1820 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x50>
    17d4:	push   %r13
    17d6:	mov    $0x80000000,%r13d
    17dc:	push   %r12
    17de:	mov    %esi,%r12d
    17e1:	push   %rbp
    17e2:	xor    %ebp,%ebp
    17e4:	push   %rbx
    17e5:	mov    %rdi,%rbx
    17e8:	sub    $0x8,%rsp
    17ec:	nopl   0x0(%rax)
    17f0:	mov    (%rbx),%edx
    17f2:	test   %edx,%edx
    17f4:	jne    1818 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x48>
    17f6:	mov    %edx,%eax
    17f8:	lock cmpxchg %r13d,(%rbx)
    17fd:	jne    17f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    17ff:	xchg   %edx,(%rbx)
    1801:	add    $0x1,%ebp
    1804:	cmp    %ebp,%r12d
    1807:	jne    17f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    1809:	add    $0x8,%rsp
    180d:	pop    %rbx
    180e:	pop    %rbp
    180f:	pop    %r12
    1811:	pop    %r13
    1813:	ret
    1814:	nopl   0x0(%rax)
    1818:	call   1140 <sched_yield@plt>
    181d:	jmp    17f0 <void writePairs<bench::SpinRWLock>(bench::SpinRWLock&, int)+0x20>
    181f:	nop
    1820:	ret
    1821:	data16 cs nopw 0x0(%rax,%rax,1)
    182c:	nopl   0x0(%rax)

0000000000001830 <void readPairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)>:
    1830:	push   %r12
    1832:	mov    %esi,%r12d
    1835:	push   %rbp
    1836:	xor    %ebp,%ebp
    1838:	push   %rbx
    1839:	mov    %rdi,%rbx
    183c:	test   %esi,%esi
    183e:	jle    1862 <void readPairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x32>
    1840:	mov    %rbx,%rdi
    1843:	call   10f0 <pthread_rwlock_rdlock@plt>
    1848:	cmp    $0xb,%eax
    184b:	je     1840 <void readPairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x10>
    184d:	cmp    $0x23,%eax
    1850:	je     1867 <void readPairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x37>
    1852:	mov    %rbx,%rdi
    1855:	call   1130 <pthread_rwlock_unlock@plt>
    185a:	add    $0x1,%ebp
    185d:	cmp    %ebp,%r12d
    1860:	jne    1840 <void readPairs<bench::StdSharedMutex>(bench::StdSharedMutex&, int)+0x10>
    1862:	pop    %rbx
    1863:	pop    %rbp
    1864:	pop    %r12
    1866:	ret
    1867:	mov    $0x23,%edi
    186c:	call   10a0 <std::__throw_system_error(int)@plt>
    1871:	data16 cs nopw 0x0(%rax,%rax,1)
    187c:	nopl   0x0(%rax)

0000000000001880 <void readPairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)>:
    1880:	test   %esi,%esi
    1882:	jle    18b0 <void readPairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)+0x30>
    1884:	push   %r12
    1886:	mov    %esi,%r12d
    1889:	push   %rbp
    188a:	mov    %rdi,%rbp
    188d:	push   %rbx
    188e:	xor    %ebx,%ebx
    1890:	mov    %rbp,%rdi
    1893:	call   10f0 <pthread_rwlock_rdlock@plt>
    1898:	mov    %rbp,%rdi
    189b:	call   1130 <pthread_rwlock_unlock@plt>
    18a0:	add    $0x1,%ebx
    18a3:	cmp    %ebx,%r12d
    18a6:	jne    1890 <void readPairs<bench::PthreadRWLock<0> >(bench::PthreadRWLock<0>&, int)+0x10>
    18a8:	pop    %rbx
    18a9:	pop    %rbp
    18aa:	pop    %r12
    18ac:	ret
    18ad:	nopl   (%rax)
    18b0:	ret
    18b1:	data16 cs nopw 0x0(%rax,%rax,1)
    18bc:	nopl   0x0(%rax)

00000000000018c0 <void readPairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)>:
    18c0:	test   %esi,%esi
    18c2:	jle    18f0 <void readPairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)+0x30>
    18c4:	push   %r12
    18c6:	mov    %esi,%r12d
    18c9:	push   %rbp
    18ca:	mov    %rdi,%rbp
    18cd:	push   %rbx
    18ce:	xor    %ebx,%ebx
    18d0:	mov    %rbp,%rdi
    18d3:	call   10f0 <pthread_rwlock_rdlock@plt>
    18d8:	mov    %rbp,%rdi
    18db:	call   1130 <pthread_rwlock_unlock@plt>
    18e0:	add    $0x1,%ebx
    18e3:	cmp    %ebx,%r12d
    18e6:	jne    18d0 <void readPairs<bench::PthreadRWLock<2> >(bench::PthreadRWLock<2>&, int)+0x10>
    18e8:	pop    %rbx
    18e9:	pop    %rbp
    18ea:	pop    %r12
    18ec:	ret
    18ed:	nopl   (%rax)
    18f0:	ret
    18f1:	data16 cs nopw 0x0(%rax,%rax,1)
    18fc:	nopl   0x0(%rax)

0000000000001900 <void readPairs<bench::StdMutex>(bench::StdMutex&, int)>:
    1900:	test   %esi,%esi
    1902:	jle    1938 <void readPairs<bench::StdMutex>(bench::StdMutex&, int)+0x38>
    1904:	push   %r12
    1906:	mov    %esi,%r12d
    1909:	push   %rbp
    190a:	mov    %rdi,%rbp
    190d:	push   %rbx
    190e:	xor    %ebx,%ebx
    1910:	mov    %rbp,%rdi
    1913:	call   1150 <pthread_mutex_lock@plt>
    1918:	test   %eax,%eax
    191a:	jne    1939 <void readPairs<bench::StdMutex>(bench::StdMutex&, int)+0x39>
    191c:	mov    %rbp,%rdi
    191f:	call   10b0 <pthread_mutex_unlock@plt>
    1924:	add    $0x1,%ebx
    1927:	cmp    %ebx,%r12d
    192a:	jne    1910 <void readPairs<bench::StdMutex>(bench::StdMutex&, int)+0x10>
    192c:	pop    %rbx
    192d:	pop    %rbp
    192e:	pop    %r12
    1930:	ret
    1931:	nopl   0x0(%rax)
    1938:	ret
    1939:	mov    %eax,%edi
    193b:	call   10a0 <std::__throw_system_error(int)@plt>

