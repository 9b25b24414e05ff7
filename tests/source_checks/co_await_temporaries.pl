#!/usr/bin/perl
# GCC 12 destroys a lambda or braced temporary made inside an expression that also holds a co_await
# twice, freeing what it captured. Such statements must build the value first, in its own statement.
use strict;
use warnings;
use File::Find;

my @roots = @ARGV ? @ARGV : ('game', 'platform', 'app');
my $faults = 0;
find(sub {
    return unless /\.(cpp|h)$/;
    my $path = $File::Find::name;
    open(my $fh, '<', $_) or die "cannot read $path: $!";
    local $/;
    my $text = <$fh>;
    close $fh;
    $text =~ s{//[^\n]*}{}g;
    $text =~ s{/\*.*?\*/}{}gs;
    $text =~ s{"(?:[^"\\\n]|\\.)*"}{""}g;
    my $offset = 0;
    for my $statement (split /;/, $text) {
        my $start = $offset;
        $offset += length($statement) + 1;
        next unless $statement =~ /\bco_await\b/;
        # Only the part from the last block opening on belongs to this statement.
        my $tail = $statement;
        $tail =~ s/^.*[{}]\s*(?=[^{}]*\bco_await\b)//s;
        my $lambda = $tail =~ /\[[^\[\]]*\]\s*(\([^()]*\)\s*)?(mutable\s*)?(->\s*[\w:<>]+\s*)?\{/;
        my $braced = $tail =~ /(?<!\belse)(?<!\btry)(?<!\bdo)\b\w+\s*\{/;
        next unless $lambda || $braced;
        my $line = 1 + (() = substr($text, 0, $start) =~ /\n/g);
        (my $shown = $tail) =~ s/\s+/ /g;
        print "$path: near line $line: temporary inside a co_await statement:$shown\n";
        $faults++;
    }
}, @roots);
exit($faults ? 1 : 0);
