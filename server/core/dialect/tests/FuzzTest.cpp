// Random and truncated selects built from a corpus: the translator either translates them or
// throws DialectError; any other exception or a crash fails (run it under ASan as well).
#include "server/core/dialect/SqlDialect.h"

#include <gtest/gtest.h>

#include <random>

namespace vx::sql {
namespace {

// Feeds selects, their prefixes and random distortions of them to the translator for both backends
// and watches how it refuses. translateBoth is the common step: it turns a DialectError into false
// and lets any other exception escape, which fails the running test. The entries are at once input
// that must translate unchanged, text to cut short and the source of words for random sequences. A
// new entry therefore has to be valid on both backends and should name tables that fuzzCatalog
// declares.
const char *const Corpus[] = {
    "Select IsNull(Max(ID_Entrada_Saida) + 1, 1)  From PG_Entrada_Saida  Where ID_Empresa = 1",
    "Select 'Carregamento Nº ' + Cast(ID_Lote as varchar) From CE_Lote Where ID_Lote = 123",
    ("Select E.Razao_Social, (Select Top 1 L.Descricao From CE_Lote L Where L.ID_Empresa = E.ID_Empresa Order By L.Data_Entrada Desc) "
     "as Ultimo From PG_Empresa E Order By E.ID_Empresa"),
    "Select Sum(Valor) as Total From ((Select Qtde as Valor From CE_Lote Where ID_Empresa = 1) Union (Select Qtde From CE_Lote)) A",
    "(Select ID_Empresa From PG_Empresa Where ID_Empresa_Grupo = (Select ID_Empresa_Grupo From PG_Empresa Where ID_Empresa = 1))",
    "Select B.Descricao, A.Saldo From Vandrelux_DW.dbo.DW_Estoque A, Vandrelux.dbo.CE_Lote B Where A.ID_Lote = B.ID_Lote",
    "Select ID_Lote From CE_Lote Where Data_Entrada >= '20160131 00:00:00' and Data_Entrada <= '20160131 23:59:59'",
    "Select A.ID_Item, B.Descricao_Produto From CO_Cotacao_Item A, CE_Produto B Where A.ID_Cotacao = 1 and B.ID_Produto =* A.ID_Produto",
    "Select RTrim(Serie_Lote) + Substring('00000' + Cast(ID_Lote as varchar(6)), Len('00000' + Cast(ID_Lote as varchar(6))) - 5, 6) From CE_Lote",
    "Select Convert(varchar(10), Data_Entrada, 103), DateDiff(day, Data_Entrada, GetDate()), Convert(int, GetDate() - Data_Entrada) From CE_Lote",
    "Select Case Ativo When 'S' Then 'Sim' Else 'Não' End, Dense_Rank() Over (Partition By Serie_Lote Order By Peso Desc) From CE_Lote",
    "With X as (Select ID_Empresa, Count(*) as N From CE_Lote Group By ID_Empresa Having Count(*) > 1) Select Sum(N) From X",
    "Select Top 300 * From CE_Lote With (NoLock) Where Descricao like '%ção%' and ID_Lote Not In (1, 2) and Peso Between 1.5 and 2",
    "Select Peso * (1 + IsNull(Aliquota, 0) / 100) From CE_Lote Where Exists (Select 1 From CE_Produto P Where P.ID_Produto = :pProduto)",
    "Select [Saldo Atual] = Sum(Peso), \"Descrição\" = Max(Descricao) From CE_Lote L Left Outer Join CE_Produto P On P.ID_Produto = L.ID_Lote",
};

// Built once, on the first call, and then shared by the tests, since the random test alone asks
// for it up to 12000 times. CE_Lote has an Ativo column here because one corpus entry reads it
// from that table.
InMemoryCatalog &fuzzCatalog()
{
    static InMemoryCatalog c = [] {
        InMemoryCatalog cat;
        cat.addDdl(QStringLiteral(R"(
CREATE TABLE PG_Empresa (ID_Empresa INTEGER, Razao_Social VARCHAR(60), ID_Empresa_Grupo INTEGER);
CREATE TABLE PG_Entrada_Saida (ID_Entrada_Saida INTEGER, ID_Empresa INTEGER);
CREATE TABLE CE_Lote (ID_Empresa INTEGER, Serie_Lote CHAR(1), ID_Lote INTEGER, Descricao VARCHAR(60), Peso NUMERIC(18,3),
  Aliquota NUMERIC(7,2), Data_Entrada DATETIME, Qtde INTEGER, Ativo CHAR(1));
CREATE TABLE CE_Produto (ID_Produto INTEGER, Descricao_Produto VARCHAR(60));
CREATE TABLE CO_Cotacao_Item (ID_Cotacao INTEGER, ID_Item INTEGER, ID_Produto INTEGER);
CREATE TABLE Vandrelux_DW.DW_Estoque (ID_Lote INTEGER, Saldo NUMERIC(18,3));
)"));
        return cat;
    }();
    return c;
}

// Translates on both backends; false when a DialectError refused it.
bool translateBoth(const QString &sql)
{
    try {
        // Has a try block of its own so that a refusal here does not keep the text from the
        // translator below. Its verdict is ignored; only an exception of another type matters.
        requireSingleSelect(sql);
    } catch (const DialectError &) {
    }
    try {
        // Text refused for SQLite is not tried on PostgreSQL, so true means that both backends
        // accepted it.
        translate(sql, Backend::SQLite, fuzzCatalog());
        translate(sql, Backend::PostgreSQL, fuzzCatalog());
        return true;
    } catch (const DialectError &) {
        return false;
    }
}

TEST(TranslatorFuzz, Corpus_TranslatesOnBothBackends)
{
    for (const char *sql : Corpus)
        EXPECT_TRUE(translateBoth(QString::fromUtf8(sql))) << sql;
}

TEST(TranslatorFuzz, TruncatedCorpus_ErrorsCleanly)
{
    int refused = 0;
    for (const char *raw : Corpus) {
        const QString sql = QString::fromUtf8(raw);
        // Starts with the empty text and stops one character short of the whole, which the test
        // before covers. Cuts also fall inside literals and brackets, leaving them open.
        for (int n = 0; n < sql.size(); ++n)
            refused += translateBoth(sql.left(n)) ? 0 : 1;
    }
    EXPECT_GT(refused, 0); // most prefixes are malformed and must be refused, not translated into something else
}

TEST(TranslatorFuzz, RandomTokenSequencesAndMutations_ErrorCleanly)
{
    // The fixed seed makes a failure repeatable. The generator's sequence is set by the C++
    // standard, and plain remainders are used below because the standard distributions may differ
    // between libraries.
    std::mt19937 rng(20160131);
    QStringList words;
    for (const char *raw : Corpus) {
        const QString s = QString::fromUtf8(raw);
        QString current;
        for (QChar c : s) {
            // Runs of letters, digits and underscores form one word, and any other character
            // except a blank is a word of its own: varchar(10) gives varchar, (, 10 and ).
            // Repeated words are kept, so frequent ones are drawn more often.
            if (c.isLetterOrNumber() || c == u'_') {
                current += c;
            } else {
                if (!current.isEmpty())
                    words << current;
                current.clear();
                if (!c.isSpace())
                    words << QString(c);
            }
        }
        // Flushes the last word of an entry that ends in a name, such as CE_Lote.
        if (!current.isEmpty())
            words << current;
    }
    // Adds tokens the split cannot yield: it breaks =* into two words, and the blank put after
    // each word keeps them apart.
    words << QStringLiteral("'20160101'") << QStringLiteral("'abc'") << QStringLiteral("NULL") << QStringLiteral(";")
          << QStringLiteral("=*") << QStringLiteral("[x y]") << QStringLiteral("\"q\"") << QStringLiteral("/*") << QStringLiteral("--");
    const QString noise = QStringLiteral("'\"[]();,.*=+-/%<>!:@N\n ");
    int translated = 0;
    for (int round = 0; round < 6000; ++round) {
        QString sql;
        if (round % 2 == 0) {
            const int n = 1 + int(rng() % 40);
            // About half of the sequences begin with Select, so that they get past the first
            // keyword.
            if (rng() % 2)
                sql = QStringLiteral("Select ");
            for (int i = 0; i < n; ++i)
                sql += words[int(rng() % words.size())] + u' ';
        } else {
            sql = QString::fromUtf8(Corpus[rng() % std::size(Corpus)]);
            const int edits = 1 + int(rng() % 4);
            for (int i = 0; i < edits; ++i) {
                // The added 1 allows an insert at the very end and avoids a remainder by zero once
                // the text is empty. A removal at the end is skipped, and one that reaches past it
                // is cut short by QString.
                const int at = int(rng() % (sql.size() + 1));
                if (rng() % 2)
                    sql.insert(at, noise[int(rng() % noise.size())]);
                else if (at < sql.size())
                    sql.remove(at, 1 + int(rng() % 5));
            }
        }
        translated += translateBoth(sql) ? 1 : 0;
    }
    EXPECT_GT(translated, 0); // mutations that stay valid still translate
}

} // namespace
} // namespace vx::sql
