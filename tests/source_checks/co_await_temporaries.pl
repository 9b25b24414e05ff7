#!/usr/bin/perl
# GCC 12 destroys a lambda or braced temporary made inside an expression that also holds a co_await
# twice, freeing what it captured. The same happens to a task made by a call and handed straight to
# another call there (a timeout around a sign-in), crashing when that task fails. Such statements must
# build the value first, in its own statement.
use strict;
use warnings;
use File::Find;

my @roots = @ARGV ? @ARGV : ('game', 'platform', 'app');
my $faults = 0;

sub source_without_comments_and_strings {
    my ($file) = @_;
    open(my $fh, '<', $file) or die "cannot read $file: $!";
    local $/;
    my $text = <$fh>;
    close $fh;
    $text =~ s{//[^\n]*}{}g;
    $text =~ s{/\*.*?\*/}{}gs;
    $text =~ s{"(?:[^"\\\n]|\\.)*"}{""}g;
    return $text;
}

# Functions and awaitables that take a task by value, found from their declarations.
my %takes_task;
find(sub {
    return unless /\.(cpp|h)$/;
    my $text = source_without_comments_and_strings($_);
    while ($text =~ /\b(\w+)\s*\(([^()]*)\)/g) {
        my ($name, $parameters) = ($1, $2);
        $takes_task{$name} = 1 if $parameters =~ /\bTask<[^()]*>\s+\w+\s*(?:,|$)/;
    }
}, @roots);

# The argument list of the call opening at the parenthesis at $open, without its parentheses.
sub arguments_from {
    my ($text, $open) = @_;
    my $depth = 0;
    for my $i ($open .. length($text) - 1) {
        my $c = substr($text, $i, 1);
        $depth++ if $c eq '(';
        $depth-- if $c eq ')';
        return substr($text, $open + 1, $i - $open - 1) if $depth == 0;
    }
    return substr($text, $open + 1);
}

sub hands_over_a_made_task {
    my ($tail) = @_;
    while ($tail =~ /\b(\w+)\s*(?:<[^<>()]*>\s*)?\(/g) {
        next unless $takes_task{$1};
        my $arguments = arguments_from($tail, pos($tail) - 1);
        return 1 if $arguments =~ /[\w>)\]]\s*\(/;
    }
    return 0;
}

find(sub {
    return unless /\.(cpp|h)$/;
    my $path = $File::Find::name;
    my $text = source_without_comments_and_strings($_);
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
        my $made_task = hands_over_a_made_task($tail);
        next unless $lambda || $braced || $made_task;
        my $line = 1 + (() = substr($text, 0, $start) =~ /\n/g);
        (my $shown = $tail) =~ s/\s+/ /g;
        print "$path: near line $line: temporary inside a co_await statement:$shown\n";
        $faults++;
    }
}, @roots);
exit($faults ? 1 : 0);
