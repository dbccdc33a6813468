#pragma once
// The few words of a sentence that bend with the language it is told in.
// Every shown text is one sentence with %1 placeholders, translated whole;
// what goes into a placeholder and is said differently from language to
// language comes from here: Hungarian's definite article, which follows the
// sound the next word starts with ("az 500 Ft", "a 600 Ft", "az SFile.dat"
// as written: "az" before a vowel), and its dative ending ("Annának",
// "Péternek"). English needs neither: its sentences carry "the" and "to"
// themselves.
//
// The grammar is the one of the translation in use. The game's own texts
// are Hungarian; a translation names its grammar by translating the word
// "hu" in the context "zv::Grammar" (the English one says "en"), so the
// grammar can never differ from the language the texts are shown in.

#include <QString>

namespace zv {

class Grammar {
public:
    virtual ~Grammar() = default;
    // The word with the definite article it takes before it, where the
    // language puts one there: "az 500", "a 600", "az ötödik", "a SavePlay1.dat";
    // capitalised at the start of a sentence ("Az 1. játszma"). A word that
    // starts with a number takes the article of the number as it is said
    // (1, 5, 1 000 and 1 000 000 start with a vowel; 2, 10, 100, 600 do not;
    // an ordinal the same: "az 1.", "a 2.").
    virtual QString articled(const QString& word, bool capital) const = 0;
    // A name as the one something is given to or taken from: "Annának",
    // "Péternek", "Gép 2-nek".
    virtual QString dative(const QString& name) const = 0;
    // A count as it stands before a noun: "egy", "két", … "tíz"; "one" …
    // "ten"; digits past ten.
    virtual QString countWord(int n) const = 0;
};

// The grammar of the translation in use (Hungarian without one).
const Grammar& grammar();
const Grammar& hungarianGrammar();
const Grammar& englishGrammar();

} // namespace zv
