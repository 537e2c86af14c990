// The return file reader: CNAB 400 collection returns of bank 341 and CNAB 240 payment returns,
// their lines placed here field by field from the bank's CNAB 400 return manual and from the
// FEBRABAN CNAB 240 layout (header of file and batch, segments J, O and Z).

#include "client/finance/Leitura_Retorno.h"

#include "client/finance/Conteudo_Layout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A record of `largura` blanks with each text at its 1-based position.
QString Registro(int largura, std::initializer_list<std::pair<int, const char *>> campos)
{
    QString linha(largura, QLatin1Char(' '));
    for (const auto &[posicao, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        // Position 1 is index 0. As many characters are replaced as the text has, so the width
        // stays the same as long as the text ends within the record; {114, "161226"} fills 114 to
        // 119. Where fields overlap, the later one wins.
        linha.replace(posicao - 1, t.size(), t);
    }
    return linha;
}

// Bank 341's CNAB 400 return: the header (credit date at 114-119) and a detail (type 1).
QString Header400(const char *banco = "341", const char *nome = "BANCO ITAU SA", const char *inicio = "02RETORNO")
{
    // Bank, bank name and opening text are parameters because the header is accepted or refused by
    // them. The other fields stay fixed, among them the credit date, which goes into every item.
    return Registro(400, {{1, inicio}, {10, "01"}, {12, "COBRANCA"}, {27, "1234"}, {31, "00"}, {33, "56789"}, {38, "0"},
                          {47, "VANDRELUX METALURGICA LTDA"}, {77, banco}, {80, nome}, {95, "151226"}, {109, "00042"},
                          {114, "161226"}, {395, "000001"}});
}

// Occurrence, title id in the company's use (company 1, account 8), our number, value, paid.
QString Detalhe400(const char *ocorrencia, const char *titulo, const char *nossoNumero, const char *valor, const char *pago)
{
    // Builds the 25 characters the remittance sends as the company's use: 5 of company, 5 of
    // account and 15 of title. "123" becomes 0000100008000000000000123.
    const QString uso = QStringLiteral("0000100008%1").arg(QString::fromLatin1(titulo), 15, QLatin1Char('0'));
    const QByteArray u = uso.toLatin1();
    // Each amount that a test reads has a value of its own, such as 250 for the charge, 1000 at
    // 241 and 150 at 267, so a field taken from the wrong position shows up.
    return Registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000190"}, {18, "1234"}, {22, "00"}, {24, "56789"}, {29, "0"}, {38, u.constData()},
                          {63, nossoNumero}, {83, "109"}, {86, nossoNumero}, {94, "3"}, {108, "I"}, {109, ocorrencia}, {111, "151226"},
                          {117, "0000012301"}, {127, nossoNumero}, {147, "101226"}, {153, valor}, {166, "341"}, {169, "0123"},
                          {174, "01"}, {176, "0000000000250"}, {215, "0000000000000"}, {228, "0000000000000"}, {241, "0000000001000"},
                          {254, pago}, {267, "0000000000150"}, {280, "0000000000000"}, {296, "161226"}, {325, "FORJARIA DO VALE"},
                          {395, "000002"}});
}

std::vector<TItem_Layout_Retorno> Itens400()
{
    // Each entry gives the kind of record, the item number, the first and last positions, both
    // counted from 1 and included, and a fixed text. The second entry, with fixed text "1", says
    // which lines are details; a later test clears it by its index, so its place matters.
    return {{Layout_Header_Arquivo, 43, 114, 119, {}},
            {Layout_Detalhe, 1, 1, 1, QStringLiteral("1")},
            {Layout_Detalhe, 4, 117, 126, {}},
            {Layout_Detalhe, 5, 147, 152, {}},
            {Layout_Detalhe, 6, 153, 165, {}},
            {Layout_Detalhe, 11, 228, 240, {}},
            {Layout_Detalhe, 30, 38, 62, {}},
            {Layout_Detalhe, 41, 63, 70, {}},
            {Layout_Detalhe, 42, 109, 110, {}},
            {Layout_Detalhe, 44, 111, 116, {}},
            {Layout_Detalhe, 47, 176, 188, {}},
            {Layout_Detalhe, 50, 254, 266, {}},
            {Layout_Detalhe, 51, 267, 279, {}},
            {Layout_Detalhe, 56, 241, 253, {}}};
}

TParametros_Retorno Parametros400(const char *banco = "341")
{
    TParametros_Retorno p;
    // The path is 80 characters long on purpose, more than the 50 that the item keeps of it.
    p.Arquivo = QStringLiteral("/home/vandrelux/retornos/itau/cobranca/2026/dezembro/quinzena-02-26/CB151201.RET");
    p.Nome_Exibido = p.Arquivo;
    p.Banco_Selecionado = QString::fromLatin1(banco);
    p.Usuario = 7;
    // Layout 12 of species 1, with the items above; the 12 returns in every item as
    // id_banco_layout.
    p.Layout = {12, 1, Itens400()};
    return p;
}

std::map<QString, QString> Elementos(const TItem_Retorno &item)
{
    // Gives access by element name and loses the order, which is why the order is checked on the
    // item itself. With at(), an absent element raises an exception and fails the test.
    return {item.begin(), item.end()};
}

const QString kInterrompido = QStringLiteral("\r\nProcessamento Interrompido, por favor verifique!");

TEST(Leitura_Retorno, CNAB400_ThreeDetails_OneItemEachWithTheElementsInOrder)
{
    // Header, three details and a trailer of type 9. Only the lines of the type fixed in the
    // layout become items, so five lines give three.
    const QStringList linhas{Header400(), Detalhe400("06", "123", "00012345", "0000000123456", "0000000123456"),
                             Detalhe400("02", "124", "00012346", "0000000050000", "0000000000000"),
                             Detalhe400("09", "125", "00012347", "0000000050000", "0000000000000"),
                             Registro(400, {{1, "9"}, {2, "201"}, {395, "000005"}})};
    const TParametros_Retorno p = Parametros400();
    // Guards the file name check below: with a path of 50 characters or fewer, keeping the last 50
    // would prove nothing.
    ASSERT_EQ(p.Arquivo.size(), 80);
    const TLeitura_Retorno r = Ler_Retorno(linhas, p);
    ASSERT_TRUE(r.Recusa.isEmpty());
    ASSERT_EQ(r.Itens.size(), 3u);
    QStringList ordem;
    for (const auto &[elemento, valor] : r.Itens[0])
        ordem << elemento;
    // The whole sequence is compared, including elements that no item of this layout feeds, so
    // adding, dropping or moving one shows here.
    EXPECT_EQ(ordem.join(u','),
              QStringLiteral("nome_arquivo,id_banco_layout,id_empresa_conta,id_conta,id_titulo,codigo_da_ocorrencia,numero_titulo,"
                             "agencia_de_credito,conta_de_credito,digverif_conta_de_credito,data_de_credito,tipo_inscr_empresa,"
                             "nr_inscricao_empresa,tipo_de_moeda,tipo_de_carteira,data_de_pagamento,numero_bancario,data_de_vencimento,"
                             "valor_do_titulo,agencia_cobradora,banco_cobrador,tipo_de_especie,tarifa_de_cobranca,outras_despesas,"
                             "juros_cobrado,valor_do_desconto,valor_do_abatimento,valor_pago,mora_pago,valor_iof,outros_creditos,"
                             "sacador_avalista,id_status_retorno_bordero,numero_registro_banco,id_resp_retorno"));
    const auto e = Elementos(r.Itens[0]);
    // The end of the path is kept, so the file's own name survives the cut.
    EXPECT_EQ(e.at("nome_arquivo"), p.Arquivo.right(50));
    EXPECT_EQ(e.at("id_banco_layout"), QStringLiteral("12"));
    // Company, account and title are cut from positions 38 to 62 and keep their leading zeros.
    EXPECT_EQ(e.at("id_empresa_conta"), QStringLiteral("00001"));
    EXPECT_EQ(e.at("id_conta"), QStringLiteral("00008"));
    EXPECT_EQ(e.at("id_titulo"), QStringLiteral("000000000000123"));
    EXPECT_EQ(e.at("codigo_da_ocorrencia"), QStringLiteral("06"));
    EXPECT_EQ(e.at("numero_titulo"), QStringLiteral("0000012301"));
    // Taken from positions 114 to 119 of the header and repeated in the items; the payment date
    // below is the detail's own, at 111 to 116.
    EXPECT_EQ(e.at("data_de_credito"), QStringLiteral("161226"));
    EXPECT_EQ(e.at("data_de_pagamento"), QStringLiteral("151226"));
    EXPECT_EQ(e.at("numero_bancario"), QStringLiteral("00012345"));
    EXPECT_EQ(e.at("valor_do_titulo"), QStringLiteral("0000000123456"));
    EXPECT_EQ(e.at("valor_pago"), QStringLiteral("0000000123456"));
    // Item 56, at 241 to 253, feeds the discount; the 13 zeros at 228 to 240 belong to another
    // item.
    EXPECT_EQ(e.at("valor_do_desconto"), QStringLiteral("0000000001000"));
    EXPECT_EQ(e.at("mora_pago"), QStringLiteral("0000000000150"));
    EXPECT_EQ(e.at("tarifa_de_cobranca"), QStringLiteral("0000000000250"));
    // A single 0 and not 13 digits: no item of this layout gives the interest, so it gets a
    // default.
    EXPECT_EQ(e.at("juros_cobrado"), QStringLiteral("0"));
    EXPECT_EQ(e.at("numero_registro_banco"), QStringLiteral("341"));
    EXPECT_EQ(e.at("id_resp_retorno"), QStringLiteral("7"));
    // The last item still comes from the third detail, so the trailer has not taken its place.
    EXPECT_EQ(Elementos(r.Itens[2]).at("codigo_da_ocorrencia"), QStringLiteral("09"));
}

struct Recusa400 {
    const char *banco, *selecionado, *inicio;
    QString mensagem; // empty: accepted
};

class Leitura_Retorno_Header400 : public testing::TestWithParam<Recusa400> {};

TEST_P(Leitura_Retorno_Header400, RefusesOrAcceptsTheHeader)
{
    const Recusa400 &c = GetParam();
    TParametros_Retorno p = Parametros400(c.selecionado);
    // The short name is what the messages show, not the path of the file.
    p.Nome_Exibido = QStringLiteral("CB151201.RET");
    const TLeitura_Retorno r =
        Ler_Retorno({Header400(c.banco, "BANCO ITAU SA", c.inicio), Detalhe400("06", "123", "00012345", "0000000123456", "0000000123456")}, p);
    EXPECT_EQ(r.Recusa, c.mensagem);
    // A refusal leaves no items, though a good detail follows the header.
    EXPECT_EQ(r.Itens.size(), c.mensagem.isEmpty() ? 1u : 0u);
}

// The opening text is judged apart from the bank: the first case has the right bank and is still
// refused. The two accepted cases with different numbers, 275 for 237 and 001 for 655, are pairs
// the reader admits; a plain comparison of bank numbers would refuse them.
INSTANTIATE_TEST_SUITE_P(
    Casos, Leitura_Retorno_Header400,
    testing::Values(Recusa400{"341", "341", "01REMESSA", QStringLiteral("O Arquivo CB151201.RET não é um arquivo Retorno") + kInterrompido},
                    Recusa400{"341", "237", "02RETORNO",
                              QStringLiteral("Você selecionou o banco 237\r\nO arquivo selecionado pertence ao banco 341 BANCO ITAU SA") + kInterrompido},
                    Recusa400{"275", "237", "02RETORNO", QString()}, Recusa400{"001", "655", "02RETORNO", QString()},
                    Recusa400{"341", "341", "02RETORNO", QString()}));

TEST(Leitura_Retorno, ADetailLayoutWithoutItsRecordTypeIsAReadError)
{
    TParametros_Retorno p = Parametros400();
    // Entry 1 of the items is the one that tells a detail by its first character. Emptied, it
    // leaves the reader unable to recognise details.
    p.Layout.Itens[1].Texto_Fixo.clear();
    // Only the header is passed, so the error does not wait for a detail line to appear.
    EXPECT_THROW(Ler_Retorno({Header400()}, p), TErro_Leitura_Retorno);
}

TEST(Leitura_Retorno, ALineWhoseRecordTypeOrTitleIsNotANumberIsAReadError)
{
    const QString detalhe = Detalhe400("06", "123", "00012345", "0000000123456", "0000000123456");
    QString semTipo = detalhe, tituloTexto = detalhe;
    // Position 1 holds the record type, which is read as a number.
    semTipo[0] = u'X';
    // Index 55 is position 56, inside the 15 digits of the title at 48 to 62, which become
    // 00000000A230123. Three characters replace three, so company, account and the width of the
    // line stay as they were.
    tituloTexto.replace(55, 3, QStringLiteral("A23"));
    EXPECT_THROW(Ler_Retorno({Header400(), semTipo}, Parametros400()), TErro_Leitura_Retorno);
    EXPECT_THROW(Ler_Retorno({Header400(), tituloTexto}, Parametros400()), TErro_Leitura_Retorno);
}

// ---- CNAB 240 (FEBRABAN): file header (143: 1 remittance, 2 return), batch header (12-13:
// payment form), segment J (bar-code titles), O (utility bills), Z (authentication).

QString Header240(const char *tipo = "2")
{
    // Position 143 is the parameter because it tells a return from a remittance; the bank is at 1
    // to 3, not at 77 as in the 400 header.
    return Registro(240, {{1, "341"}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "12345678000190"}, {73, "VANDRELUX METALURGICA LTDA"},
                          {103, "BANCO ITAU SA"}, {143, tipo}, {144, "15122026"}});
}

QString Lote240(const char *lote, const char *forma)
{
    // The batch number at 4 to 7 is repeated by its segments, and the form at 12 to 13 decides
    // which layout reads them.
    return Registro(240, {{1, "341"}, {4, lote}, {8, "1"}, {9, "C"}, {10, "20"}, {12, forma}, {14, "040"}});
}

// Segment J: our use at 183-202 (company 3, account 5, title 12 digits), occurrence at 231-232.
QString SegmentoJ(const char *lote, const char *titulo)
{
    // Three digits of company, five of account and twelve of title, 20 in all, unlike the 25 of
    // the CNAB 400. "41" becomes 00100008000000000041.
    const QString uso = QStringLiteral("00100008%1").arg(QString::fromLatin1(titulo), 12, QLatin1Char('0'));
    const QByteArray u = uso.toLatin1();
    return Registro(240, {{1, "341"}, {4, lote}, {8, "3"}, {9, "00001"}, {14, "J"}, {15, "0"}, {16, "00"},
                          {18, "34191234500000500001091234567890123456789012"}, {62, "FORNECEDOR DE ACO"}, {92, "10122026"},
                          {100, "000000000050000"}, {115, "000000000000000"}, {130, "000000000000000"}, {145, "15122026"},
                          {153, "000000000050000"}, {183, u.constData()}, {223, "09"}, {231, "00"}});
}

QString SegmentoO(const char *lote, const char *titulo)
{
    const QString uso = QStringLiteral("00100008%1").arg(QString::fromLatin1(titulo), 12, QLatin1Char('0'));
    const QByteArray u = uso.toLatin1();
    // The same 20 characters as in segment J, but at 123 to 142, so the two segments cannot share
    // one layout entry.
    return Registro(240, {{1, "341"}, {4, lote}, {8, "3"}, {9, "00002"}, {14, "O"}, {15, "0"}, {16, "00"},
                          {18, "83640000001234500481000123456789012345678901"}, {62, "COMPANHIA DE ENERGIA"}, {92, "10122026"},
                          {100, "15122026"}, {108, "000000000012345"}, {123, u.constData()}, {231, "00"}});
}

// Segment Z: the authentication at 15-78, our use again at 79-98.
QString SegmentoZ(const char *lote, const char *titulo)
{
    const QString uso = QStringLiteral("00100008%1").arg(QString::fromLatin1(titulo), 12, QLatin1Char('0'));
    const QByteArray u = uso.toLatin1();
    // The text has 28 of the 64 characters of its field; the blanks after it are what the reader
    // has to trim.
    return Registro(240, {{1, "341"}, {4, lote}, {8, "3"}, {9, "00003"}, {14, "Z"}, {15, "AUTENTICACAO0123456789ABCDEF"}, {79, u.constData()}});
}

std::vector<TItem_Layout_Retorno> Itens240(const char *tipoDetalhe)
{
    // Item 62, the company's use, appears twice: at 183 to 202 for details and at 79 to 98 for
    // segment Z. The kind of record tells them apart. The third entry is replaced by index for
    // utility bills, so its place matters.
    return {{Layout_Detalhe, 2, 8, 8, QString::fromLatin1(tipoDetalhe)},
            {Layout_Detalhe, 42, 231, 232, {}},
            {Layout_Detalhe, 62, 183, 202, {}},
            {Layout_Segmento_Z, 62, 79, 98, {}},
            {Layout_Segmento_Z, 78, 15, 78, {}}};
}

TParametros_Retorno Parametros240(std::vector<int> *buscas = nullptr, std::vector<qint64> pendentes = {})
{
    TParametros_Retorno p;
    p.Arquivo = QStringLiteral("/retornos/PG151201.RET");
    p.Nome_Exibido = QStringLiteral("PG151201.RET");
    p.Banco_Selecionado = QStringLiteral("341");
    p.Usuario = 7;
    // The starting layout is number 20 of species 5, the one for titles; another is asked for when
    // a batch needs it.
    p.Layout = {20, 5, Itens240("3")};
    // Notes each species asked for, so a test can tell when the reader looked for a layout. The
    // pointer is held by the lambda, so the caller's vector must live as long as the parameters.
    p.Buscar_Layout = [buscas](int especie) {
        if (buscas)
            buscas->push_back(especie);
        // Layout 21 answers for species 6 and 20 for the others, which lets the tests see by the
        // number which layout read an item.
        TLayout_Retorno l{especie == 6 ? 21 : 20, especie, Itens240("3")};
        // Segment O carries the company's use at 123-142.
        if (especie == 6)
            l.Itens[2] = {Layout_Detalhe, 62, 123, 142, {}};
        return l;
    };
    // Holds its own copy of the list and answers whether a title is in it; with the default empty
    // list it answers no for every title.
    p.Titulo_Pendente = [pendentes](qint64 titulo) { return std::find(pendentes.begin(), pendentes.end(), titulo) != pendentes.end(); };
    return p;
}

TEST(Leitura_Retorno, CNAB240_AHeaderOfARemittanceIsRefused)
{
    // The batch and the segment after the header are good, so position 143 alone causes the
    // refusal.
    const TLeitura_Retorno r = Ler_Retorno({Header240("1"), Lote240("0001", "30"), SegmentoJ("0001", "41")}, Parametros240());
    EXPECT_EQ(r.Recusa, QStringLiteral("O Arquivo PG151201.RET não é um arquivo Retorno do Contas à Pagar") + kInterrompido);
    EXPECT_TRUE(r.Itens.empty());
}

TEST(Leitura_Retorno, CNAB240_ABatchOfUtilitiesAfterOneOfTitlesSwitchesToItsLayout)
{
    std::vector<int> buscas;
    // Form 30 opens a batch of titles and form 13 one of utility bills. The closing line, of type
    // 9, gives no item.
    const TLeitura_Retorno r = Ler_Retorno({Header240(), Lote240("0001", "30"), SegmentoJ("0001", "41"), Lote240("0002", "13"),
                                            SegmentoO("0002", "42"), Registro(240, {{1, "341"}, {4, "9999"}, {8, "9"}})},
                                           Parametros240(&buscas));
    ASSERT_TRUE(r.Recusa.isEmpty());
    // One search only: the first batch is read with the layout already in the parameters, and the
    // change to species 6 asks for the other.
    EXPECT_EQ(buscas, std::vector<int>{6});
    // The species reported is that of the layout in use at the end, no longer the 5 it began with.
    EXPECT_EQ(r.Especie, 6);
    ASSERT_EQ(r.Itens.size(), 2u);
    EXPECT_EQ(Elementos(r.Itens[0]).at("id_banco_layout"), QStringLiteral("20"));
    EXPECT_EQ(Elementos(r.Itens[0]).at("id_titulo"), QStringLiteral("000000000041"));
    EXPECT_EQ(Elementos(r.Itens[0]).at("id_empresa_conta"), QStringLiteral("001"));
    EXPECT_EQ(Elementos(r.Itens[0]).at("id_conta"), QStringLiteral("00008"));
    // Each item keeps the layout it was read with, so the change does not alter the first one,
    // still 20.
    EXPECT_EQ(Elementos(r.Itens[1]).at("id_banco_layout"), QStringLiteral("21"));
    // Read at 123 to 142. The first layout's positions, 183 to 202, are blank in this segment and
    // would give no title.
    EXPECT_EQ(Elementos(r.Itens[1]).at("id_titulo"), QStringLiteral("000000000042"));
}

TEST(Leitura_Retorno, CNAB240_ASegmentZItemHoldsTheAuthenticationAndTheTitleOnly)
{
    const TLeitura_Retorno r = Ler_Retorno({Header240(), Lote240("0001", "30"), SegmentoJ("0001", "41"), SegmentoZ("0001", "41")}, Parametros240());
    ASSERT_EQ(r.Itens.size(), 2u);
    // The whole item is compared, so a third element would fail it. The authentication comes
    // without its trailing blanks, and the title as 41, without the zeros that the item of segment
    // J keeps.
    const TItem_Retorno esperado{{QStringLiteral("autenticacao_eletronica_cpagar"), QStringLiteral("AUTENTICACAO0123456789ABCDEF")},
                                 {QStringLiteral("id_titulo"), QStringLiteral("41")}};
    EXPECT_EQ(r.Itens[1], esperado);
}

TEST(Leitura_Retorno, CNAB240_AZLineOfAPayableAlreadyPendingIsNotSent)
{
    // Title 41 is in the pending list and 43 is not. Skipping the first line must not stop the
    // reading, so the second still gives its item.
    const TLeitura_Retorno r = Ler_Retorno({Header240(), Lote240("0001", "30"), SegmentoZ("0001", "41"), SegmentoZ("0001", "43")},
                                           Parametros240(nullptr, {41}));
    ASSERT_EQ(r.Itens.size(), 1u);
    EXPECT_EQ(Elementos(r.Itens[0]).at("id_titulo"), QStringLiteral("43"));
}

TEST(Leitura_Retorno, CNAB240_AFileOfAnotherBankIsRefused)
{
    TParametros_Retorno p = Parametros240();
    p.Banco_Selecionado = QStringLiteral("237");
    const TLeitura_Retorno r = Ler_Retorno({Header240(), Lote240("0001", "30"), SegmentoJ("0001", "41")}, p);
    // Here the message ends at the bank's number, without the bank name that the CNAB 400 refusal
    // adds.
    EXPECT_EQ(r.Recusa, QStringLiteral("Você selecionou o banco 237\r\nO arquivo selecionado pertence ao banco 341") + kInterrompido);
}

} // namespace
