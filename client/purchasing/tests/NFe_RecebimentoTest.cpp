// The receipt's checks against the supplier's NF-e data, without the receipt window: the
// invoice found in either orientation with its series and key, the total with the other
// receipts of the invoice and the two-CFOP question, and the taxes within 5 %, of the XML or
// of the returned sales invoice's share.

#include "client/purchasing/NFe_Recebimento.h"
#include "client/shell/tests/RegistroTeste.h"

using namespace vx::test;

namespace {

// Company 1 (its own row 100) receives invoice 9101 of Usiminas (3003) issued 08/01/2024 as
// receipt 40 (status 1): 1.000,00, IPI 25,00, ICMS 120,00, its line under entry type 31 (101,
// productive material). Entry types 32 (124, a processing return) and 33 (201, a return of
// sales) of the same kind; 34 (101) takes unproductive material. Supplier 3005 is abroad.
const QString kNFeRecFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa) VALUES (1, '12345678000195');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, ID_Pais) VALUES
  (100, 1, 'VANDRELUX', '12345678000195', 55), (3003, 1, 'USIMINAS', ' 60894730000105 ', 55), (3005, 1, 'POSCO', '99887766', 249);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Permitir_Material_Produtivo,
                              Permitir_Material_Nao_Produtivo) VALUES
  (1, 31, '101', 'E', 'S', 'N'), (1, 32, '124', 'E', 'S', 'N'), (1, 33, '201', 'E', 'S', 'N'), (1, 34, '102', 'E', 'S', 'S');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
                            ID_Status_Recebimento, Valor_Total_NF_Receb, IPI_Valor_Total_Receb, ICMS_Valor_Total_Receb) VALUES
  (40, 1, 3003, '1', 9101, '2024-01-08 00:00:00', 1, 1000.00, 25.00, 120.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida) VALUES (40, 1, 1, 31);
)");

// An NF-e row of invoice 9101 issued 08/01/2024.
QString nfeRecebida(int id, const char *emitente, const char *destinatario, const char *tipo, const char *serie, const char *chave,
            const char *total = "0", const char *icms = "0", const char *ipi = "0")
{
    // The id fills %1 first; the eight texts then fill %2 to %9 in a single pass, so a percent
    // sign inside one of them is not taken for a placeholder. The invoice number carries a leading
    // blank and the issue date a time and an offset, while the receipt has a plain number and a
    // date: the lookup has to match them all the same.
    return QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica (ID_Recebimento_NFe, emit_CNPJ, dest_CNPJ, ide_nNF, ide_dEmi, ide_tpNF, "
                          "ide_serie, infProt_chNFe, total_vNF, total_vICMS, total_vIPI) VALUES (%1, '%2', '%3', ' 9101', "
                          "'2024-01-08T10:00:00-03:00', '%4', '%5', '%6', '%7', '%8', '%9');")
        .arg(id)
        .arg(QLatin1String(emitente), QLatin1String(destinatario), QLatin1String(tipo), QLatin1String(serie), QLatin1String(chave),
             QLatin1String(total), QLatin1String(icms), QLatin1String(ipi));
}

// The cases need a key that is not blank; the same one serves rows of either issuer and of series
// 0.
const char *const kNFeRecChave = "31240160894730000105550010000091011000091017";
const QString kNFeRecSerieDiferente =
    QStringLiteral("A Série da Nota Fiscal informada no Recebimento não coincide com a Série informada no Arquivo XML, verifique!!!");
const QString kNFeRecSemChave = QStringLiteral("A Chave de Acesso não está informada no Arquivo XML, verifique!!!");
const QString kNFeRecPerguntaTotal = QStringLiteral("Esta Nota Possui 2 CFOPS, Portanto o Valor Total Será Validado Somente No Próximo Recebimento "
                                              "Referente à Ela! \r\rDeseja Prosseguir Sem Validar o Valor Total?");
const QString kNFeRecPerguntaImpostos = QStringLiteral("Esta Nota Possui 2 CFOPS, Portanto os Impostos Serão Validados Somente No Próximo Recebimento "
                                                 "Referente à Ela! \r\rDeseja Prosseguir Sem Validar os Impostos?");

// Starts each test with receipt 40 and no NF-e row; the tests insert the rows they need.
class NFeRecebimento : public RegistroTeste {
protected:
    NFeRecebimento() : RegistroTeste(kNFeRecFixture) { session.server.grant({QStringLiteral("CO")}); }

    static TRecebimento_NFe recebimento(const QString &serie = QStringLiteral("1"))
    {
        // Mirrors the stored receipt 40. The checks take the receipt's totals from this object, so
        // the tests change them here and leave the row as it is.
        TRecebimento_NFe r;
        r.ID_Recebimento = 40;
        r.ID_Empresa = 1;
        r.ID_Terceiro = 3003;
        r.Serie_Nota_Fiscal_Receb = serie;
        r.Nota_Fiscal_Receb = 9101;
        r.Data_Emissao_NF_Receb = QDate(2024, 1, 8);
        r.Valor_Total_NF_Receb = vx::Decimal(1000);
        r.IPI_Valor_Total_Receb = vx::Decimal(25);
        r.ICMS_Valor_Total_Receb = vx::Decimal(120);
        // Held apart from the entry type stored in the receipt's item. The two-CFOP question and
        // the return of sales follow this one, while the exemptions for unproductive material and
        // for a processing return without ICMS follow the stored one, so a test may have to change
        // either or both.
        r.ID_Entrada_Saida_Linha_Atual = 31;
        return r;
    }

    // From text, since a double cannot hold a value such as 94.99 exactly and the tests turn on
    // single cents.
    static vx::Decimal dec(const char *texto) { return vx::Decimal::fromString(QString::fromLatin1(texto)); }

    // Two items of different CFOPs for the NF-e row.
    void doisCFOPs(int id) { session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica_Item VALUES (%1, 1, '5902'), (%1, 2, '5124');").arg(id)); }
};

} // namespace

// The invoice is found as the supplier's own, issued by him with type 1, or as the company's entry
// invoice, issued by the company with type 0. A row with the company as issuer and type 1 is
// neither.
TEST_F(NFeRecebimento, XmlRecebido_SeriesKeyAndOrientation)
{
    // An empty message means that none is expected: a row that does not match is refused silently,
    // a wrong series or a blank key with a message. Series 0 in the XML stands for a receipt
    // without series, so a receipt that says "0" is refused.
    struct Caso {
        const char *nome;
        QString linhas;
        const char *serieRecebimento;
        int terceiro;
        bool encontrada;
        QString mensagem;
    } casos[] = {
        {"XML series 0 and a receipt without series", nfeRecebida(1, "60894730000105", "12345678000195", "1", "0", kNFeRecChave), "", 3003, true, {}},
        {"XML series 0 refuses a receipt of series 0", nfeRecebida(1, "60894730000105", "12345678000195", "1", "0", kNFeRecChave), "0", 3003, false,
         kNFeRecSerieDiferente},
        {"the same series, trimmed", nfeRecebida(1, " 60894730000105", "12345678000195 ", "1", " 1 ", kNFeRecChave), " 1", 3003, true, {}},
        {"an empty key", nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", "  "), "1", 3003, false, kNFeRecSemChave},
        {"no supplier row, the company's own entry invoice", nfeRecebida(1, "12345678000195", "60894730000105", "0", "1", kNFeRecChave), "1", 3003, true, {}},
        {"an own row of the wrong kind", nfeRecebida(1, "12345678000195", "60894730000105", "1", "1", kNFeRecChave), "1", 3003, false, {}},
        {"another invoice's row", nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave).replace(QStringLiteral("' 9101'"), QStringLiteral("'9102'")), "1", 3003, false, {}},
        {"a foreign supplier's invoice has no issuer CNPJ", nfeRecebida(1, "", "12345678000195", "1", "1", kNFeRecChave), "1", 3005, true, {}},
        {"nothing received", QString(), "1", 3003, false, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case uses row id 1 again, so the previous one goes first. For the case with nothing
        // received the delete is all that runs.
        session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento_NF_Eletronica;") + c.linhas);
        if (!c.mensagem.isEmpty())
            messages.expect(Information, c.mensagem);
        TRecebimento_NFe r = recebimento(QString::fromLatin1(c.serieRecebimento));
        // Supplier 3005 has a number on file, yet his row comes with an empty issuer and must
        // still be found.
        r.ID_Terceiro = c.terceiro;
        EXPECT_EQ(Verificar_XML_NFe_Recebido(r), c.encontrada);
        messages.verify();
    }
}

TEST_F(NFeRecebimento, DoisCFOPs_ExactlyTwoDistinctCFOPsInEitherOrientation)
{
    // Two items but one distinct CFOP, so the answer is no. The items pile up from here: 5124
    // makes two CFOPs and the answer yes, 5902 makes three and the answer no again.
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave)
                        + QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica_Item VALUES (1, 1, '5101'), (1, 2, '5101');"));
    EXPECT_FALSE(Verificar_NFe_com_Dois_CFOPs(recebimento()));
    session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica_Item VALUES (1, 3, '5124');"));
    EXPECT_TRUE(Verificar_NFe_com_Dois_CFOPs(recebimento()));
    session.server.exec(QStringLiteral("INSERT INTO CO_Recebimento_NF_Eletronica_Item VALUES (1, 4, '5902');"));
    EXPECT_FALSE(Verificar_NFe_com_Dois_CFOPs(recebimento())) << "three CFOPs";
    // This deletes the NF-e row and not its items. The new row gets id 2 so that the three CFOPs
    // entered under id 1 do not count for it.
    session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento_NF_Eletronica;")
                        + nfeRecebida(2, "12345678000195", "60894730000105", "0", "1", kNFeRecChave));
    doisCFOPs(2);
    EXPECT_TRUE(Verificar_NFe_com_Dois_CFOPs(recebimento())) << "the own orientation";
}

TEST_F(NFeRecebimento, Total_WithTheOtherReceiptsOfTheInvoice_ToTheCent)
{
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1500.00"));
    // The receipt's 1.000,00 has to reach the XML's 1.500,00. Another receipt of 500,00 does it in
    // status 1 or 2, and with 499,99 the total is 1.499,99 and fails. Returned goods may count or
    // not, whichever agrees: 1.000,00 + 500,00 returned passes when the other receipt is in status
    // 3, and 250,00 returned does no harm when the two receipts already make 1.500,00.
    struct Caso {
        const char *nome;
        const char *outro; // the other receipt of the same invoice: status, total
        const char *retorno;
        bool confere;
    } casos[] = {
        {"another receipt of the invoice in status 1", "1, 500.00", "0", true},
        {"in status 2", "2, 500.00", "0", true},
        {"in status 3 it no longer counts", "3, 500.00", "0", false},
        {"a cent short", "1, 499.99", "0", false},
        {"the returned goods make the total", "3, 500.00", "500.00", true},
        {"or are left out", "1, 500.00", "250.00", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Receipt 41 is made anew for each case; the case's text supplies its last two values,
        // status and total.
        session.server.exec(QStringLiteral("DELETE FROM CO_Recebimento WHERE ID_Recebimento = 41;"
                                           "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, "
                                           "Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb) "
                                           "VALUES (41, 1, 3003, '1', 9101, '2024-01-08 00:00:00', %1);")
                                .arg(QLatin1String(c.outro)));
        TRecebimento_NFe r = recebimento();
        r.Valor_Mercadoria_Retorno = dec(c.retorno);
        EXPECT_EQ(Validar_Total_NF_com_XML(r), c.confere);
    }
    // Another company's or supplier's receipt of that number is not the same invoice.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = 1, ID_Terceiro = 3005 WHERE ID_Recebimento = 41;"));
    // Receipt 41 still has the 500,00 of the last case and a status that counts, so the supplier
    // alone keeps it out, and 1.000,00 stands against 1.500,00.
    EXPECT_FALSE(Validar_Total_NF_com_XML(recebimento()));
}

TEST_F(NFeRecebimento, Total_ATwoCFOPProcessingReturn_AsksAndGoesOnUncheckedOnYes)
{
    // The totals differ on purpose: a yes can then come from the answer to the question and not
    // from the comparison.
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1500.00"));
    doisCFOPs(1);
    TRecebimento_NFe r = recebimento();
    // The stored item stays under entry type 31; changing the current line's type is enough to
    // bring the question.
    r.ID_Entrada_Saida_Linha_Atual = 32;
    messages.expect(Confirmation, kNFeRecPerguntaTotal, Answer::Yes);
    EXPECT_TRUE(Validar_Total_NF_com_XML(r));
    messages.expect(Confirmation, kNFeRecPerguntaTotal, Answer::No);
    EXPECT_FALSE(Validar_Total_NF_com_XML(r)) << "compared: 1.000,00 is not 1.500,00";
    r.ID_Entrada_Saida_Linha_Atual = 31;
    EXPECT_FALSE(Validar_Total_NF_com_XML(r)) << "not a processing return: no question";
    // Two questions for three calls: the last one was compared without asking.
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(NFeRecebimento, Ipi_Within5PercentOfTheXml_BoundsIncluded)
{
    // The XML's ICMS equals the receipt's 120,00, so IPI alone decides. Five percent of 100,00
    // allows 95,00 to 105,00.
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1000.00", "120.00", "100.00"));
    struct Caso {
        const char *ipi;
        bool confere;
    } casos[] = {{"95.00", true}, {"105.00", true}, {"100.00", true}, {"94.99", false}, {"105.01", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ipi);
        TRecebimento_NFe r = recebimento();
        r.IPI_Valor_Total_Receb = dec(c.ipi);
        EXPECT_EQ(Validar_Impostos_NF_com_XML(r), c.confere);
    }
}

TEST_F(NFeRecebimento, Ipi_AReturnOfSales_AgreesWithTheReturnedInvoiceItemsShare)
{
    // Receipt IPI 25,00 against the XML's 100,00; the line receives 5 of 10 of an invoice item
    // with IPI 50,00 (and ICMS 240,00, so that 120,00 agrees too).
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1000.00", "500.00", "100.00")
                        + QStringLiteral("INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, "
                                         "Quantidade_Item_Fat, IPI_Valor_Item_Fat, ICMS_Valor_Item_Fat) VALUES (1, 700, 1, 1, 10, 50.00, 240.00);"
                                         "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 33, Quantidade_Recebida = 5, ID_Serie_NF_Saida = 1, "
                                         "ID_Nota_Fiscal_Saida = 700, ID_Nota_Fiscal_Item_Saida = 1;"));
    // The share is 5/10 of the item: 25,00 of IPI and 120,00 of ICMS, just what the receipt has.
    // The XML's 100,00 and 500,00 are far from both, so agreement can come only from the returned
    // invoice.
    TRecebimento_NFe r = recebimento();
    EXPECT_FALSE(Validar_Impostos_NF_com_XML(r)) << "not a return of sales: 25,00 against 100,00";
    r.ID_Entrada_Saida_Linha_Atual = 33;
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r));
    // Five percent of the share of 25,00 is 1,25, which allows 23,75 to 26,25; these two are a
    // cent outside.
    for (const char *fora : {"23.74", "26.26"}) {
        r.IPI_Valor_Total_Receb = dec(fora);
        EXPECT_FALSE(Validar_Impostos_NF_com_XML(r)) << fora;
    }
    for (const char *dentro : {"23.75", "26.25"}) {
        r.IPI_Valor_Total_Receb = dec(dentro);
        EXPECT_TRUE(Validar_Impostos_NF_com_XML(r)) << dentro;
    }
}

TEST_F(NFeRecebimento, Icms_Within5Percent_ExceptImportsAndProcessingReturnsWithoutIcms)
{
    // The XML's IPI equals the receipt's 25,00, so ICMS alone decides, with 105,00 as its upper
    // bound.
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1000.00", "100.00", "25.00"));
    TRecebimento_NFe r = recebimento();
    r.ICMS_Valor_Total_Receb = dec("105.00");
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r));
    r.ICMS_Valor_Total_Receb = dec("105.01");
    EXPECT_FALSE(Validar_Impostos_NF_com_XML(r));
    // An import (the first order's origin of purchase 6) is not checked for ICMS.
    session.server.exec(QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Origem_Compra) VALUES (800, 1, 6);"
                                       "UPDATE CO_Recebimento_Item SET ID_Pedido_Compra = 800;"));
    // The receipt still has the 105,01 just refused; the order's origin makes the difference.
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r));
    // Nor a processing return without ICMS.
    session.server.exec(QStringLiteral("UPDATE CO_Pedido SET ID_Origem_Compra = 1; UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 32;"));
    // With the origin back at 1 the import no longer excuses it, and a processing return does not
    // either while the receipt has ICMS.
    EXPECT_FALSE(Validar_Impostos_NF_com_XML(r));
    r.ICMS_Valor_Total_Receb = vx::Decimal();
    // Zero against the XML's 100,00 passes. The current line's type is still 31, so it is the
    // stored type 32 that counts here.
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r));
}

TEST_F(NFeRecebimento, Impostos_OnlyForProductiveMaterial_AndTheTwoCFOPQuestion)
{
    // Both taxes are far above the receipt's 25,00 and 120,00, so each yes below has to come from
    // an exemption or from the user.
    session.server.exec(nfeRecebida(1, "60894730000105", "12345678000195", "1", "1", kNFeRecChave, "1000.00", "500.00", "500.00"));
    TRecebimento_NFe r = recebimento();
    EXPECT_FALSE(Validar_Impostos_NF_com_XML(r));
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 34;"));
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r)) << "an entry type that takes unproductive material is not checked";
    // Type 32 does not take unproductive material, which ends the exemption just seen and lets the
    // check reach the question.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 32;"));
    doisCFOPs(1);
    r.ID_Entrada_Saida_Linha_Atual = 32;
    messages.expect(Confirmation, kNFeRecPerguntaImpostos, Answer::Yes);
    EXPECT_TRUE(Validar_Impostos_NF_com_XML(r));
}
