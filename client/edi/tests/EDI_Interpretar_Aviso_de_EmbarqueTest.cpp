// The RND ship-notice reader: the notice key and the elements of each record's commands at the
// layout's positions, the amounts, quantities and weights as sent, the shipment moment, the due
// dates, the observations numbered after the stored ones, and the runs a file or a reply ends.

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/edi/EDI_Interpretar_Aviso_de_Embarque.h"
#include "client/edi/tests/Leitura_RND_Teste.h"

#include "platform/format/Format.h"

using namespace vx::test;
using namespace rnd_teste;

namespace {

// The receiver passed here must stay the one that the TE1 test writes into the rows it inserts
// beforehand. Both CNPJs belong to the key of the ship-notice commands, so with a different one
// the AE1 would no longer match stored row 30 and the observation numbers that test expects would
// not follow.
QString ITP_Aviso()
{
    return ITP(kTransmissor, QStringLiteral("99887766000155"), QStringLiteral("004"));
}

// Positions count from 1 and include the three-letter record name, so the number fills 4 to 9 and
// the series 10 to 13. The defaults give invoice 4711 with two decimals. The digit at 40 scales
// the quantities of the AE2 and AE7 records that follow; the amounts here are read with two
// decimals of their own, so 123456 at 23 becomes 1234,56.
QString AE1(const QString &casas = QStringLiteral("2"), const QString &hora = QStringLiteral("1030"),
            const QString &serie = QStringLiteral("1   "), const QString &numero = QStringLiteral("004711"))
{
    // The nines at 63 belong to no element the tests expect. They follow the ICMS total at 46 to
    // 62 directly, so a reader that took one character too many would send a wrong amount and fail
    // the comparison.
    return Registro(QStringLiteral("AE1"), {{4, numero},
                                            {10, serie},
                                            {14, QStringLiteral("160315")},
                                            {20, QStringLiteral("001")},
                                            {23, QStringLiteral("00000000000123456")},
                                            {40, casas},
                                            {41, QStringLiteral("05101")},
                                            {46, QStringLiteral("00000000000022222")},
                                            {63, QStringLiteral("99999999")},
                                            {71, QStringLiteral("00000000000001111")},
                                            {116, QStringLiteral("160315")},
                                            {122, hora}});
}

// Quantity at 49 and unit price at 74 hold the same digits, 12345, although the first is scaled by
// the AE1's decimals and the second by a fixed two. The item code starts with two blanks to show
// that it is trimmed, and the nines at 86 again stand outside the expected elements.
QString AE2(const QString &item = QStringLiteral("002"))
{
    return Registro(QStringLiteral("AE2"), {{4, item},
                                            {7, QStringLiteral("PC4500012")},
                                            {19, QStringLiteral("  ZV-4412-100")},
                                            {49, QStringLiteral("000012345")},
                                            {58, QStringLiteral("PC")},
                                            {60, QStringLiteral("72085100")},
                                            {70, QStringLiteral("0500")},
                                            {74, QStringLiteral("000000012345")},
                                            {86, QStringLiteral("9999999999")},
                                            {108, QStringLiteral("P")},
                                            {109, QStringLiteral("0150")},
                                            {113, QStringLiteral("00000001000")}});
}

// The weight must be given as exactly five characters, 110 to 114. The 9 right behind it and the
// REV-77 field that ends just before it reveal a slice that starts or stops at the wrong position.
QString AE4(const QString &peso = QStringLiteral("01500"))
{
    return Registro(QStringLiteral("AE4"), {{4, QStringLiteral("1800")},
                                            {8, QStringLiteral("00000000000123456")},
                                            {25, QStringLiteral("00000000000022222")},
                                            {42, QStringLiteral("00000000000006173")},
                                            {59, QStringLiteral("00")},
                                            {97, QStringLiteral("REV-77")},
                                            {110, peso},
                                            {115, QStringLiteral("9")},
                                            {116, QStringLiteral("000000123456")},
                                            {128, QStringLiteral("T")}});
}

// An AE7 has no item number among its fields, so the reader has to take it from the last AE2. It
// also mixes scales: the quantity at 55 follows the AE1's decimals, the amounts take two, and the
// weight at 69 has a divisor of its own.
QString AE7(const QString &peso = QStringLiteral("02500"))
{
    return Registro(QStringLiteral("AE7"), {{4, QStringLiteral("000000000150")},
                                            {16, QStringLiteral("5101")},
                                            {21, QStringLiteral("00000000000010000")},
                                            {38, QStringLiteral("00000000000001800")},
                                            {55, QStringLiteral("00000000012345")},
                                            {69, peso}});
}

// The chassis fills all 17 characters from 39 to 55 and the authorisation all ten from 56 to 65,
// which is why the tests can compare both slices without trimming. The numbers have leading zeros
// that are lost on the way: 000321 is sent as 321 and 007 as 7.
QString AE8()
{
    return Registro(QStringLiteral("AE8"), {{4, QStringLiteral("000321")},
                                            {10, QStringLiteral("2")},
                                            {14, QStringLiteral("160301")},
                                            {20, QStringLiteral("007")},
                                            {23, QStringLiteral("CORRIDA-88")},
                                            {39, QStringLiteral("9BWZZZ377VT004251")},
                                            {56, QStringLiteral("AUT0001234")}});
}

// The six NF3 groups: due date at 4 + 10(k-1), percentage at 10 + 10(k-1).
QString NF3(const QList<QPair<QString, QString>> &grupos)
{
    // Groups not given keep whatever Registro puts in an empty record, so a test lists just the
    // leading groups it needs, up to six.
    QString linha = Registro(QStringLiteral("NF3"), {});
    for (int k = 0; k < grupos.size(); ++k) {
        // QString counts from 0, so 3 + 10k is layout position 4 + 10k: the second group, k = 1,
        // puts its date at index 13, position 14. The texts must be exactly six and four
        // characters long, because replace() with another length would shift the rest of the line.
        linha.replace(3 + 10 * k, 6, grupos[k].first);
        linha.replace(9 + 10 * k, 4, grupos[k].second);
    }
    return linha;
}

// The names of the elements, in order.
QStringList Nomes(const Elementos &elementos)
{
    QStringList nomes;
    // Order and duplicates are kept, so comparing the result with a list also catches an element
    // sent twice or in the wrong place.
    for (const auto &par : elementos)
        nomes << par.first;
    return nomes;
}

// Adds a numeric query and a reset to the shared reader fixture. Tests that loop over cases within
// one session need the reset, since both the recorded commands and the stored rows would otherwise
// carry over from one case to the next.
class LeituraAviso : public Leitura_RND<TEDI_Interpretar_Aviso_de_Embarque> {
protected:
    // Reads the server's text as a number, so that a check does not depend on how many decimals
    // the column is written with.
    double numero(const QString &sql) { return servidor(sql).toDouble(); }
    void limpar()
    {
        // Forgetting the recorded commands lets each pass count only its own. The tables are
        // emptied with the three child tables first and EDI_Aviso_Embarque last, so no child row
        // is left without its invoice at any point.
        session.server.clearRecords();
        session.server.exec(QStringLiteral("DELETE FROM EDI_Aviso_Embarque_Observacao; DELETE FROM EDI_Aviso_Embarque_Vencimento; "
                                           "DELETE FROM EDI_Aviso_Embarque_Item; DELETE FROM EDI_Aviso_Embarque;"));
    }
};

// A value sent in the workstation's form, as the server's number.
double Numero(const QString &enviado)
{
    return QString(enviado).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

// Runs the same notice with and without a shipment time and series. The emission date is sent
// without a time in both passes, while the shipment moment gains one only when the time field is
// not 0000.
TEST_F(LeituraAviso, AE1_TheKeyAmountsAndShipmentMoment_TheInvoiceDateWithoutTime)
{
    struct Caso {
        const char *hora;
        const char *embarque;
        const char *serie;
    };
    // 1030 becomes 10:30:00, with the seconds added as zero. 0000 counts as no time, so the bare
    // date is sent instead of midnight. The second case also blanks the series, and its row is
    // what the check after the loop reads.
    for (const Caso c : {Caso{"1030", "15/03/2016 10:30:00", "1   "}, Caso{"0000", "15/03/2016", "    "}}) {
        limpar();
        const QString itp = ITP_Aviso();
        const QString ae1 = AE1(QStringLiteral("2"), QString::fromLatin1(c.hora), QString::fromLatin1(c.serie));
        ler({itp, ae1, Registro(QStringLiteral("FTP"), {})});

        const QStringList enviados = comandos(QStringLiteral("update_edi_aviso_embarque"));
        ASSERT_EQ(enviados.size(), 1);
        EXPECT_TRUE(enviados[0].startsWith(Envelope() + QStringLiteral("<update_edi_aviso_embarque>"))) << enviados[0].toStdString();
        // The values are cut from the very lines that were sent, so this list documents the
        // layout: each slice gives the first and last position, both included. The list is
        // ordered, hence the comparison also fixes the order of the elements in the command.
        const Elementos esperados = {
            {"cnpj_cpf_transmissor", Fatia(itp, 26, 39).trimmed()},
            {"cnpj_cpf_receptor", Fatia(itp, 40, 53).trimmed()},
            {"nf_numero", QString::number(Fatia(ae1, 4, 9).toInt())},
            {"nf_data_emissao", Data_Enviada(Fatia(ae1, 14, 19))},
            {"nf_serie", Fatia(ae1, 10, 13).trimmed()},
            {"cfop", Fatia(ae1, 41, 45).trimmed()},
            {"valor_total_nf", Valor_Implicito(Fatia(ae1, 23, 39), 100)},
            {"icms_valor_total", Valor_Implicito(Fatia(ae1, 46, 62), 100)},
            {"ipi_valor_total", Valor_Implicito(Fatia(ae1, 71, 87), 100)},
            {"data_embarque_mercadoria", Momento_Enviado(Fatia(ae1, 116, 121), Fatia(ae1, 122, 125))},
        };
        EXPECT_EQ(Elementos_do_Comando(enviados[0]), esperados);
        // The expected list is built with helper functions, so a mistake in a helper could agree
        // with the same mistake in the reader. The three literals here tie the helpers to known
        // results.
        EXPECT_EQ(Valor(esperados, "data_embarque_mercadoria"), QString::fromLatin1(c.embarque));
        EXPECT_EQ(Valor(esperados, "nf_data_emissao"), QStringLiteral("15/03/2016"));
        EXPECT_EQ(Valor(esperados, "valor_total_nf"), QStringLiteral("1234,56"));
        // The date sent without a time is stored as midnight, and the number without the leading
        // zeros of 004711.
        EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque Where NF_Numero = 4711 and NF_Data_Emissao = "
                                          "'2016-03-15 00:00:00' and CNPJ_CPF_Transmissor = '12345678000195'")),
                  QStringLiteral("1"));
        EXPECT_EQ(numero(QStringLiteral("Select Valor_Total_NF From EDI_Aviso_Embarque")), 1234.56);
    }
    // Uses the row left by the last pass, since the reset runs at the start of a pass and not at
    // its end. An empty answer rather than 'nulo' shows that the blank series was stored as an
    // empty text and not as null.
    EXPECT_EQ(servidor(QStringLiteral("Select Coalesce(NF_Serie, 'nulo') From EDI_Aviso_Embarque")), QString());
}

// These three records have no invoice number of their own. The reader must remember the key from
// the ITP and the AE1 and repeat it, which is what lets the server put all four commands into one
// row.
TEST_F(LeituraAviso, NF2_NF5_AE3_FillTheInvoiceOfTheAE1BeforeThem)
{
    const QString nf2 = Registro(QStringLiteral("NF2"), {{4, QStringLiteral("000000001000")},
                                                         {16, QStringLiteral("000000015050")},
                                                         {28, QStringLiteral("000000000300")},
                                                         {40, QStringLiteral("000000000000")},
                                                         {52, QStringLiteral("000000123456")},
                                                         {64, QStringLiteral("000000000099")}});
    // Starts with a rate field of nines, 4 to 13, that no expected element uses. The other amounts
    // all differ from one another, so two swapped fields cannot go unnoticed: 1,5 and 15 for IRRF,
    // 5 and 10 for ISS, 300 and 33 for INSS.
    const QString nf5 = Registro(QStringLiteral("NF5"), {{4, QStringLiteral("9999999999")},
                                                         {14, QStringLiteral("0150")},
                                                         {18, QStringLiteral("00000000000100000")},
                                                         {35, QStringLiteral("00000000000001500")},
                                                         {52, QStringLiteral("0500")},
                                                         {56, QStringLiteral("00000000000020000")},
                                                         {73, QStringLiteral("00000000000001000")},
                                                         {90, QStringLiteral("00000000000030000")},
                                                         {107, QStringLiteral("00000000000003300")}});
    const QString ae3 = Registro(QStringLiteral("AE3"), {{4, QStringLiteral("99887766000155")},
                                                         {18, QStringLiteral("99887766000236")},
                                                         {32, QStringLiteral("99887766000317")}});
    const QString ae1 = AE1();
    ler({ITP_Aviso(), ae1, nf2, nf5, ae3});

    const QStringList enviados = comandos(QStringLiteral("update_edi_aviso_embarque"));
    ASSERT_EQ(enviados.size(), 4);
    const auto valor = [](const QString &linha, int inicio, int fim) { return Valor_Implicito(Fatia(linha, inicio, fim), 100); };
    // mid(4) drops the key: the two CNPJs, the invoice number and the emission date. The order of
    // the elements is the command's and not the record's: the ICMS base comes first although it
    // stands at 52, and the expenses at 4 come fifth.
    EXPECT_EQ(Elementos_do_Comando(enviados[1]).mid(4), Elementos({{"icms_base", valor(nf2, 52, 63)},
                                                                   {"icms_desconto", valor(nf2, 64, 75)},
                                                                   {"valor_frete", valor(nf2, 16, 27)},
                                                                   {"valor_seguro", valor(nf2, 28, 39)},
                                                                   {"valor_despesas_acessorias", valor(nf2, 4, 15)},
                                                                   {"valor_desconto", valor(nf2, 40, 51)}}));
    EXPECT_EQ(Elementos_do_Comando(enviados[2]).mid(4), Elementos({{"irrf_aliquota", valor(nf5, 14, 17)},
                                                                   {"irrf_base", valor(nf5, 18, 34)},
                                                                   {"irrf_valor_total", valor(nf5, 35, 51)},
                                                                   {"iss_aliquota", valor(nf5, 52, 55)},
                                                                   {"iss_base", valor(nf5, 56, 72)},
                                                                   {"iss_valor_total", valor(nf5, 73, 89)},
                                                                   {"inss_base", valor(nf5, 90, 106)},
                                                                   {"inss_valor_total", valor(nf5, 107, 123)}}));
    EXPECT_EQ(Elementos_do_Comando(enviados[3]).mid(4), Elementos({{"cnpj_cpf_local_faturamento", Fatia(ae3, 4, 17)},
                                                                   {"cnpj_cpf_local_cobranca", Fatia(ae3, 18, 31)},
                                                                   {"cnpj_cpf_local_entrega", Fatia(ae3, 32, 45)}}));
    // The first command comes from the AE1 itself, so its first four elements serve as the
    // reference for the others.
    for (const QString &c : enviados)
        EXPECT_EQ(Elementos_do_Comando(c).mid(0, 4), Elementos_do_Comando(enviados[0]).mid(0, 4)) << "every command carries the key";
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque")), QStringLiteral("1")) << "one invoice, one row";
    EXPECT_EQ(numero(QStringLiteral("Select Valor_Frete From EDI_Aviso_Embarque")), 150.5);
    EXPECT_EQ(numero(QStringLiteral("Select INSS_Valor_Total From EDI_Aviso_Embarque")), 33.0);
    EXPECT_EQ(servidor(QStringLiteral("Select CNPJ_CPF_Local_Entrega From EDI_Aviso_Embarque")), Fatia(ae3, 32, 45));
    // The NF2, NF5 and AE3 commands do not mention the invoice total. It survives because an
    // element that is left out leaves its column unchanged.
    EXPECT_EQ(numero(QStringLiteral("Select Valor_Total_NF From EDI_Aviso_Embarque")), 1234.56) << "the AE1's values stay";
}

// Two scales meet in one AE2: quantities use the digit of the AE1, amounts a fixed divisor of 100.
// With two decimals both give 123,45; the next test sets the digit to 0, where 12345 in the AE7
// stays 12345 while its amounts are still divided by 100.
TEST_F(LeituraAviso, AE2_ChildrenInOrder_QuantitiesByTheAE1Decimals_AmountsWithTwo)
{
    const QString ae2 = AE2();
    const QString ae7 = AE7();
    ler({ITP_Aviso(), AE1(QStringLiteral("2")), ae2, ae7});

    const QStringList itens = comandos(QStringLiteral("update_edi_aviso_embarque_item"));
    ASSERT_EQ(itens.size(), 2);
    const Elementos e = Elementos_do_Comando(itens[0]);
    // Checks the names separately from the values so that a missing or misplaced element shows up
    // at once. The first four are the invoice key and the fifth the item number, which together
    // identify the row.
    EXPECT_EQ(Nomes(e), QStringList({"cnpj_cpf_transmissor", "cnpj_cpf_receptor", "nf_numero", "nf_data_emissao", "id_aviso_embarque_item",
                                     "pedido_de_compra", "codigo_do_item", "classificacao_fiscal", "desconto_percentual", "desconto_valor",
                                     "quantidade", "unidade_de_medida", "ipi_aliquota", "tipo_de_fornecimento", "valor_unitario"}));
    EXPECT_EQ(e.mid(4), Elementos({{"id_aviso_embarque_item", QString::number(Fatia(ae2, 4, 6).toInt())},
                                   {"pedido_de_compra", Fatia(ae2, 7, 18).trimmed()},
                                   {"codigo_do_item", Fatia(ae2, 19, 48).trimmed()},
                                   {"classificacao_fiscal", Fatia(ae2, 60, 69).trimmed()},
                                   {"desconto_percentual", Valor_Implicito(Fatia(ae2, 109, 112), 100)},
                                   {"desconto_valor", Valor_Implicito(Fatia(ae2, 113, 123), 100)},
                                   {"quantidade", Valor_Implicito(Fatia(ae2, 49, 57), 100)},
                                   {"unidade_de_medida", Fatia(ae2, 58, 59).trimmed()},
                                   {"ipi_aliquota", Valor_Implicito(Fatia(ae2, 70, 73), 100)},
                                   {"tipo_de_fornecimento", Fatia(ae2, 108, 108)},
                                   {"valor_unitario", Valor_Implicito(Fatia(ae2, 74, 85), 100)}}));
    EXPECT_EQ(Valor(e, "quantidade"), QStringLiteral("123,45")) << "12345 with the AE1's two decimals";
    EXPECT_EQ(Valor(e, "valor_unitario"), QStringLiteral("123,45")) << "amounts always take two";
    EXPECT_EQ(Valor(e, "id_aviso_embarque_item"), QStringLiteral("2"));
    // The AE7 is scaled by the same AE1 digit as the AE2, so the divisor has to outlive the record
    // that set it.
    EXPECT_EQ(Valor(Elementos_do_Comando(itens[1]), "quantidade_acumulada"), Valor_Implicito(Fatia(ae7, 55, 68), 100));
    EXPECT_EQ(Valor(Elementos_do_Comando(itens[1]), "quantidade_acumulada"), QStringLiteral("123,45"));

    // The AE7 repeats item 2 from the AE2 before it. A reader that counted the records instead
    // would have produced a second row.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Item")), QStringLiteral("1")) << "AE2 and AE7 fill one item";
    EXPECT_EQ(numero(QStringLiteral("Select Quantidade From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque_Item = 2")), 123.45);
    EXPECT_EQ(numero(QStringLiteral("Select Valor_Unitario From EDI_Aviso_Embarque_Item")), 123.45);
    EXPECT_EQ(servidor(QStringLiteral("Select Codigo_do_Item From EDI_Aviso_Embarque_Item")), QStringLiteral("ZV-4412-100"));
}

// Two AE2 records come first, to show that the records after them go to the latest item and not to
// the first. The AE1 has zero decimals here, which sets the accumulated quantity apart from the
// amounts.
TEST_F(LeituraAviso, AE4_AE7_AE8_CarryTheItemOfTheAE2BeforeThem_WeightsInThousandthsSentAsAmounts)
{
    struct Caso {
        const char *peso;
        const char *enviado;
    };
    // 01500 divided by 100000 is 0,015, with the trailing zeros dropped. A weight of zero is still
    // sent, as "0", and not left out.
    for (const Caso c : {Caso{"01500", "0,015"}, Caso{"00000", "0"}}) {
        limpar();
        const QString ae4 = AE4(QString::fromLatin1(c.peso));
        const QString ae7 = AE7(QString::fromLatin1(c.peso));
        const QString ae8 = AE8();
        // Sends five item commands in the order of the lines: 0 and 1 from the two AE2 records, 2
        // from the AE4, 3 from the AE7 and 4 from the AE8. The indexes used below depend on this
        // order.
        ler({ITP_Aviso(), AE1(QStringLiteral("0")), AE2(QStringLiteral("001")), AE2(QStringLiteral("002")), ae4, ae7, ae8});

        const QStringList itens = comandos(QStringLiteral("update_edi_aviso_embarque_item"));
        ASSERT_EQ(itens.size(), 5);
        const auto valor = [](const QString &linha, int inicio, int fim) { return Valor_Implicito(Fatia(linha, inicio, fim), 100); };
        // The layout's weight: the field in thousandths, then as an amount.
        const auto peso = [](const QString &linha, int inicio, int fim) { return Valor_Implicito(Fatia(linha, inicio, fim), 100000); };
        EXPECT_EQ(Elementos_do_Comando(itens[2]).mid(4), Elementos({{"id_aviso_embarque_item", "2"},
                                                                    {"codigo_situacao_tributaria", Fatia(ae4, 59, 60)},
                                                                    {"situacao_tributaria_federal", Fatia(ae4, 128, 128)},
                                                                    {"pedido_da_revenda", Fatia(ae4, 97, 109).trimmed()},
                                                                    {"icms_aliquota", valor(ae4, 4, 7)},
                                                                    {"icms_base", valor(ae4, 8, 24)},
                                                                    {"icms_valor", valor(ae4, 25, 41)},
                                                                    {"ipi_valor", valor(ae4, 42, 58)},
                                                                    {"valor_mercadoria", valor(ae4, 116, 127)},
                                                                    {"peso_liquido", peso(ae4, 110, 114)}}));
        // With the AE1's digit at 0 the accumulated quantity is divided by 1 and stays 12345. The
        // ICMS discount of the same record, 150, still becomes 1,5.
        EXPECT_EQ(Elementos_do_Comando(itens[3]).mid(4), Elementos({{"id_aviso_embarque_item", "2"},
                                                                    {"icms_desconto", valor(ae7, 4, 15)},
                                                                    {"icms_valor_subst_tributaria", valor(ae7, 38, 54)},
                                                                    {"icms_base_subst_tributaria", valor(ae7, 21, 37)},
                                                                    {"cfop_item", Fatia(ae7, 16, 20).trimmed()},
                                                                    {"peso_bruto", peso(ae7, 69, 73)},
                                                                    {"quantidade_acumulada", Valor_Implicito(Fatia(ae7, 55, 68), 1)}}));
        EXPECT_EQ(Elementos_do_Comando(itens[4]).mid(4), Elementos({{"id_aviso_embarque_item", "2"},
                                                                    {"numero_da_corrida", Fatia(ae8, 23, 38).trimmed()},
                                                                    {"numero_do_chassi", Fatia(ae8, 39, 55)},
                                                                    {"numero_autorizacao_faturamento", Fatia(ae8, 56, 65)},
                                                                    {"nf_remessa_serie", Fatia(ae8, 10, 13).trimmed()},
                                                                    {"nf_remessa_numero", QString::number(Fatia(ae8, 4, 9).toInt())},
                                                                    {"nf_remessa_data_emissao", Data_Enviada(Fatia(ae8, 14, 19))},
                                                                    {"nf_remessa_item", QString::number(Fatia(ae8, 20, 22).toInt())}}));
        EXPECT_EQ(peso(ae4, 110, 114), QString::fromLatin1(c.enviado));
        // The command carries a decimal comma and the column a number, so both sides are turned
        // into doubles before they are compared.
        EXPECT_EQ(numero(QStringLiteral("Select Peso_Liquido From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque_Item = 2")),
                  Numero(QString::fromLatin1(c.enviado)));
        EXPECT_EQ(servidor(QStringLiteral("Select Numero_do_Chassi From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque_Item = 2")),
                  Fatia(ae8, 39, 55));
        EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque_Item = 2 and "
                                          "NF_Remessa_Data_Emissao = '2016-03-01 00:00:00' and NF_Remessa_Item = 7")),
                  QStringLiteral("1"));
        // The column was never written for item 1, so it is null and Coalesce returns -1. A weight
        // put on the wrong item would show here.
        EXPECT_EQ(servidor(QStringLiteral("Select Coalesce(Peso_Liquido, -1) From EDI_Aviso_Embarque_Item Where ID_Aviso_Embarque_Item = 1")),
                  QStringLiteral("-1"))
            << "item 1 got only its AE2";
    }
}

// A group counts only if it has a date; a percentage alone does not make a due date. Unlike the
// rates of other records, the percentage is not divided by 100.
TEST_F(LeituraAviso, NF3_DatedGroupsOnly_TheDueDateAsBuilt_ThePercentageAsItsCharacters)
{
    // The first two groups have dates; the third has zeros and the fourth blanks, both with a
    // percentage that must be ignored. "  25" shows that blanks are trimmed, while the leading
    // zero of "0150" must stay.
    const QString nf3 = NF3({{"160415", "0150"}, {"160515", "  25"}, {"000000", "0300"}, {"      ", "0400"}});
    ler({ITP_Aviso(), AE1(), nf3});

    const QStringList vencimentos = comandos(QStringLiteral("update_edi_aviso_embarque_vencimento"));
    ASSERT_EQ(vencimentos.size(), 2);
    EXPECT_EQ(Elementos_do_Comando(vencimentos[0]).mid(4),
              Elementos({{"data_vencimento", Data_Enviada(Fatia(nf3, 4, 9))}, {"percentual_desconto", Fatia(nf3, 10, 13).trimmed()}}));
    EXPECT_EQ(Valor(Elementos_do_Comando(vencimentos[0]), "percentual_desconto"), QStringLiteral("0150"));
    EXPECT_EQ(Elementos_do_Comando(vencimentos[1]).mid(4),
              Elementos({{"data_vencimento", Data_Enviada(Fatia(nf3, 14, 19))}, {"percentual_desconto", QStringLiteral("25")}}));
    // The server turns the characters 0150 into the number 150, not 1.5, because no decimals were
    // implied when they were sent.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Vencimento Where Data_Vencimento = '2016-04-15 00:00:00' "
                                      "and Percentual_Desconto = 150")),
              QStringLiteral("1"));
}

// The next number comes from the server, not from the file: the reader asks for the invoice's
// observations and continues after them. Each TE1 holds three texts of 40 characters, and each
// text that is not blank becomes one command.
TEST_F(LeituraAviso, TE1_NumbersAfterTheInvoicesStoredObservations)
{
    // Row 30 has the key that ITP_Aviso() and AE1() produce, so the AE1 finds it and creates no
    // new one. Invoice 4712 is there to mislead: if the numbering looked at all observations, it
    // would go on from 9 and give 10 instead of 4.
    session.server.exec(QStringLiteral(
        "INSERT INTO EDI_Aviso_Embarque (ID_Aviso_Embarque, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, NF_Numero, NF_Data_Emissao) VALUES "
        "(30, '12345678000195', '99887766000155', 4711, '2016-03-15 00:00:00'), (31, '12345678000195', '99887766000155', 4712, "
        "'2016-03-15 00:00:00');"
        "INSERT INTO EDI_Aviso_Embarque_Observacao (ID_Aviso_Embarque, ID_Observacao_Item, Observacao) VALUES "
        "(30, 1, 'A'), (30, 2, 'B'), (30, 3, 'C'), (31, 9, 'OUTRA NOTA');"));
    // The file is Windows-1252: "Ç", "Ã" and "–" (a byte Latin-1 has not) reach the server as written.
    const QString te1 = TE1(QStringLiteral("ATENÇÃO – DOCA 3"), QStringLiteral("O'BRIEN"), QStringLiteral("FRÁGIL"));
    ler({ITP_Aviso(), AE1(), te1, TE1(QString(), QString(), QString())});

    const QStringList selects = comandos(QStringLiteral("select_generico"));
    // One select for each TE1. The blank one asks for the number too, although it then has nothing
    // to send.
    ASSERT_EQ(selects.size(), 2);
    // The blank after 4711 is part of the check, since without it a longer number such as 47110
    // would match as well.
    EXPECT_TRUE(selects[0].contains(QStringLiteral("A.NF_Numero = 4711 "))) << selects[0].toStdString();
    EXPECT_TRUE(selects[0].contains(QStringLiteral("A.NF_Data_Emissao = '20160315 00:00:00'"))) << selects[0].toStdString();
    EXPECT_TRUE(selects[0].contains(QStringLiteral("A.CNPJ_CPF_Transmissor = '12345678000195'")));
    const QStringList observacoes = comandos(QStringLiteral("update_edi_aviso_embarque_observacao"));
    ASSERT_EQ(observacoes.size(), 3) << "the blank TE1 sends nothing";
    // First position of each text. Adding 39 gives the last one, as the slice includes both ends:
    // 4 to 43, 44 to 83 and 84 to 123. The numbers sent are 4, 5 and 6, following the three stored
    // ones.
    const int inicios[] = {4, 44, 84};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Elementos_do_Comando(observacoes[i]).mid(4),
                  Elementos({{"id_observacao_item", QString::number(4 + i)},
                             {"observacao", Fatia(te1, inicios[i], inicios[i] + 39).trimmed()}}));
    EXPECT_EQ(servidor(QStringLiteral("Select Observacao From EDI_Aviso_Embarque_Observacao Where ID_Aviso_Embarque = 30 and "
                                      "ID_Observacao_Item = 4")),
              QStringLiteral("ATENÇÃO – DOCA 3"));
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Observacao Where ID_Aviso_Embarque = 30")),
              QStringLiteral("6"));
}

// The reader sends as it goes, without a transaction around the file. When a record ends the run,
// the commands of earlier records stay on the server, and the faulty record's own command is not
// among them.
TEST_F(LeituraAviso, RunEndingRecords_KeepWhatWasSent)
{
    struct Caso {
        QStringList linhas;
        QString erro;
        int avisos; // update_edi_aviso_embarque commands sent before the end
        int vencimentos = 0; // due dates stored before it
    };
    // A digit of 7 or 9 stops the AE1 before it is sent, hence 0 in the first case and 1 in the
    // second, where a valid AE1 came before. The NF3 case is the finest: 15/04/2016 is stored,
    // 31/02/2016 ends the run, and 15/06/2016 in the same record is never reached.
    const Caso casos[] = {
        {{ITP_Aviso(), AE1(QStringLiteral("7"))}, QStringLiteral("Quantidade de casas decimais inválida no registro AE1: 7"), 0},
        {{ITP_Aviso(), AE1(QStringLiteral("0")), AE1(QStringLiteral("9"), QStringLiteral("1030"), QStringLiteral("1"), QStringLiteral("004712"))},
         QStringLiteral("Quantidade de casas decimais inválida no registro AE1: 9"), 1},
        {{ITP_Aviso(), AE2()}, QStringLiteral("Quantidade sem as casas decimais do registro AE1 no registro AE2"), 0},
        {{ITP_Aviso(), AE1(QStringLiteral("0"), QStringLiteral("2561"))}, vx::notADateTimeText(QStringLiteral("15/03/2016 25:61:00")), 0},
        {{ITP_Aviso(), AE1(QStringLiteral("0")), NF3({{"160415", "0000"}, {"160231", "0000"}, {"160615", "0000"}})},
         QStringLiteral("Valor inválido em \"data_vencimento\": \"31/02/2016\"."), 1, 1},
        {{ITP_Aviso(), AE1(QStringLiteral("0")), Registro(QStringLiteral("AE8"), {{4, QStringLiteral("12A456")}})},
         vx::notAnIntegerText(QStringLiteral("12A456")), 1},
    };
    for (const Caso &c : casos) {
        limpar();
        try {
            ler(c.linhas);
            // ADD_FAILURE does not leave the test, so the counts below are still checked and tell
            // how far the run got.
            ADD_FAILURE() << "the run went on: " << c.erro.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
        }
        // Matches the full command name. The NF3 case also sends due-date commands, whose name
        // begins the same way, and still counts one.
        EXPECT_EQ(comandos(QStringLiteral("update_edi_aviso_embarque")).size(), c.avisos) << c.erro.toStdString();
        EXPECT_TRUE(comandos(QStringLiteral("update_edi_aviso_embarque_item")).isEmpty());
        EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Aviso_Embarque_Vencimento")), QString::number(c.vencimentos));
    }
}

// A refusal arrives as an ordinary reply with a mensagem_rejeicao element, not as a failed call.
// The reader has to look for it and turn its text into an Erro_EDI.
TEST_F(LeituraAviso, RefusedCommand_EndsTheRunWithTheServersText)
{
    // Replaces the server's answer to this one command, so that a valid AE1 is refused.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("update_edi_aviso_embarque"),
                         QStringLiteral("<update_edi_aviso_embarque><mensagem_rejeicao>Nota bloqueada.</mensagem_rejeicao>"
                                        "</update_edi_aviso_embarque>"));
    try {
        ler({ITP_Aviso(), AE1(), AE2()});
        ADD_FAILURE() << "a refusal was taken as stored";
    } catch (const Erro_EDI &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Nota bloqueada."));
    }
    // The AE2 was valid and next in line, so an empty list proves that nothing more is sent after
    // a refusal.
    EXPECT_TRUE(comandos(QStringLiteral("update_edi_aviso_embarque_item")).isEmpty());
}

// Uses TEST and not the fixture, as the rights check is a shared helper that needs just the reader
// type, the shortest lines that store a row, and the table to look in.
TEST(LeituraAvisoDireitos, OnlyTheEdiCustomersItemsStoreShipNotices)
{
    Conferir_Direitos_RND<TEDI_Interpretar_Aviso_de_Embarque>({ITP_Aviso(), AE1()}, QStringLiteral("EDI_Aviso_Embarque"));
}
