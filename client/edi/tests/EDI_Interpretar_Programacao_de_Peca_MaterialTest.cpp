// The RND delivery-schedule reader: the envelope, the key and the elements of each record's
// commands, the quantities by the PE1's decimals, the delivery groups sent and skipped, the
// observations numbered after the stored ones, and the runs a file or a reply ends.

#include "client/edi/EDI_Arquivos_RND.h"
#include "client/edi/EDI_Interpretar_Programacao_de_Peca_Material.h"
#include "client/edi/tests/Leitura_RND_Teste.h"

#include "platform/format/Format.h"

using namespace vx::test;
using namespace rnd_teste;

namespace {

// The digit at 127 has no default, because each test depends on the scale it picks. The defaults
// for the previous programme, blank and 000000, mean that there is none; they are sent as an empty
// text and as 30/12/1899, the zero date of a Delphi TDateTime.
QString PE1(const QString &casas, const QString &anterior = QString(), const QString &dataAnterior = QStringLiteral("000000"))
{
    return Registro(QStringLiteral("PE1"), {{4, QStringLiteral("001")},
                                            {7, QStringLiteral("000004512")},
                                            {16, QStringLiteral("160310")},
                                            {22, anterior},
                                            {31, dataAnterior},
                                            {37, QStringLiteral("  PECA-ZV-100")},
                                            {67, QStringLiteral("VX-CH-2,00")},
                                            {97, QStringLiteral("PC4500012")},
                                            {125, QStringLiteral("PC")},
                                            {127, casas},
                                            {128, QStringLiteral("P")}});
}

// The seven PE3 groups: date at 4 + 17(k-1), quantity at 12 + 17(k-1).
QString PE3(const QList<QPair<QString, QString>> &grupos)
{
    // Up to seven groups; those not given stay as Registro fills them and are skipped by the
    // reader for want of a date.
    QString linha = Registro(QStringLiteral("PE3"), {});
    for (int k = 0; k < grupos.size(); ++k) {
        // A group is 17 characters long: six of date, two left untouched here, nine of quantity.
        // For k = 1 the date goes to index 20, position 21, and the quantity to index 28, position
        // 29. Texts of another length would shift all the groups behind them.
        linha.replace(3 + 17 * k, 6, grupos[k].first);
        linha.replace(11 + 17 * k, 9, grupos[k].second);
    }
    return linha;
}

using LeituraProgramacao = Leitura_RND<TEDI_Interpretar_Programacao_de_Peca_Material>;

} // namespace

// The first seven elements, from the transmitter to the purchase order, form the key that the
// later commands repeat. This is why the other tests cut them off with mid(7).
TEST_F(LeituraProgramacao, PE1_SendsTheEnvelopeTheKeyAndItsElementsInOrder)
{
    const QString itp = ITP(kTransmissor);
    const QString pe1 = PE1(QStringLiteral("3"));
    ler({itp, pe1, Registro(QStringLiteral("FTP"), {})});

    const QStringList enviados = comandos(QStringLiteral("update_edi_programacao"));
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados[0].startsWith(Envelope() + QStringLiteral("<update_edi_programacao>"))) << enviados[0].toStdString();
    // Blank and zero fields of the previous programme are sent, not left out, since they are part
    // of the key. The customer's code is trimmed on both sides, so the two blanks before
    // PECA-ZV-100 disappear.
    const Elementos esperados = {
        {"cnpj_cpf_transmissor", Fatia(itp, 26, 39).trimmed()},
        {"cnpj_cpf_receptor", Fatia(itp, 40, 53).trimmed()},
        {"programa_identificacao", Fatia(pe1, 7, 15).trimmed()},
        {"programa_data_emissao", Data_Enviada(Fatia(pe1, 16, 21))},
        {"programa_identificacao_anterior", QString()},
        {"programa_data_emissao_anterior", QStringLiteral("30/12/1899")},
        {"pedido_de_compra", Fatia(pe1, 97, 108).trimmed()},
        {"cod_material_do_cliente", Fatia(pe1, 37, 66).trimmed()},
        {"cod_material_do_fornecedor", Fatia(pe1, 67, 96).trimmed()},
        {"unidade_de_medida", Fatia(pe1, 125, 126).trimmed()},
        {"tipo_de_fornecimento", Fatia(pe1, 128, 128).trimmed()},
    };
    EXPECT_EQ(Elementos_do_Comando(enviados[0]), esperados);
    // Looking the row up by the empty previous programme shows that it is stored as an empty text
    // and a real date. A null in either column would not match these conditions.
    EXPECT_EQ(servidor(QStringLiteral("Select Cod_Material_do_Cliente From EDI_Programacao Where Programa_Data_Emissao_Anterior = "
                                      "'1899-12-30 00:00:00' and Programa_Identificacao_Anterior = ''")),
              QStringLiteral("PECA-ZV-100"));
}

// The record mixes numbers, dates and plain texts. Only the quantities use the PE1's digit; the
// two release fields look like dates but go out as the characters received.
TEST_F(LeituraProgramacao, PE2_QuantitiesByThePE1Decimals_TransportTypeOne_ReleasesAsText)
{
    // With two decimals the four quantities give 12500 / 100 = 125, 125000 / 100 = 1250, 0 and
    // 1000 / 100 = 10. The second release field has blanks on both sides, to show that it is
    // trimmed and keeps its leading zero.
    const QString pe2 = Registro(QStringLiteral("PE2"), {{4, QStringLiteral("160301")},
                                                         {10, QStringLiteral("004512")},
                                                         {16, QStringLiteral("1   ")},
                                                         {20, QStringLiteral("160228")},
                                                         {26, QStringLiteral("000000012500")},
                                                         {38, QStringLiteral("00000000125000")},
                                                         {52, QStringLiteral("00000000000000")},
                                                         {66, QStringLiteral("000000001000")},
                                                         {81, QStringLiteral("0412")},
                                                         {85, QStringLiteral(" 03 ")},
                                                         {102, QStringLiteral("1")},
                                                         {103, QStringLiteral("REV-77")},
                                                         {116, QStringLiteral("A")},
                                                         {117, QStringLiteral("NR")}});
    ler({ITP(kTransmissor), PE1(QStringLiteral("2")), pe2});

    const QStringList enviados = comandos(QStringLiteral("update_edi_programacao"));
    ASSERT_EQ(enviados.size(), 2);
    const Elementos e = Elementos_do_Comando(enviados[1]);
    QStringList nomes;
    for (const auto &par : e)
        nomes << par.first;
    EXPECT_EQ(nomes.mid(7), QStringList({"ultima_nf_data_entrega", "ultima_nf_numero", "ultima_nf_serie", "ultima_nf_data_emissao",
                                         "ultima_nf_quantidade", "qtde_entregue_acumulada", "qtde_necessaria_acumulada",
                                         "qtde_lote_minimo", "data_liberacao_producao", "data_liberacao_materia_prima",
                                         "tipo_de_programacao", "pedido_da_revenda", "qualificacao_da_programacao",
                                         "tipo_de_pedido_da_revenda", "id_tipo_transporte"}))
        << "the PE2 carries no customer item code";
    EXPECT_EQ(Valor(e, "ultima_nf_data_entrega"), Data_Enviada(Fatia(pe2, 4, 9)));
    EXPECT_EQ(Valor(e, "ultima_nf_numero"), QStringLiteral("4512"));
    EXPECT_EQ(Valor(e, "ultima_nf_serie"), Fatia(pe2, 16, 19).trimmed());
    EXPECT_EQ(Valor(e, "ultima_nf_data_emissao"), Data_Enviada(Fatia(pe2, 20, 25)));
    EXPECT_EQ(Valor(e, "tipo_de_programacao"), Fatia(pe2, 102, 102).trimmed());
    EXPECT_EQ(Valor(e, "qualificacao_da_programacao"), Fatia(pe2, 116, 116).trimmed());
    EXPECT_EQ(Valor(e, "ultima_nf_quantidade"), QStringLiteral("125")) << "12500 with two decimals";
    EXPECT_EQ(Valor(e, "qtde_entregue_acumulada"), QStringLiteral("1250"));
    // A quantity of zero is sent as "0" here, whereas in a PE3 a zero quantity drops the whole
    // group.
    EXPECT_EQ(Valor(e, "qtde_necessaria_acumulada"), QStringLiteral("0"));
    EXPECT_EQ(Valor(e, "qtde_lote_minimo"), QStringLiteral("10"));
    EXPECT_EQ(Valor(e, "data_liberacao_producao"), Fatia(pe2, 81, 84).trimmed());
    EXPECT_EQ(Valor(e, "data_liberacao_materia_prima"), QStringLiteral("03"));
    EXPECT_EQ(Valor(e, "pedido_da_revenda"), Fatia(pe2, 103, 115).trimmed());
    EXPECT_EQ(Valor(e, "tipo_de_pedido_da_revenda"), Fatia(pe2, 117, 118).trimmed());
    EXPECT_EQ(Valor(e, "id_tipo_transporte"), QStringLiteral("1"));
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao")), QStringLiteral("1")) << "PE1 and PE2 fill one row";
    EXPECT_EQ(servidor(QStringLiteral("Select Qtde_Entregue_Acumulada From EDI_Programacao")).toDouble(), 1250.0);
}

// Without a PE1 the key still has its seven elements, just with empty values, and the command goes
// out. It gets this far because the quantities are blank; the same PE2 with a quantity ends the
// run, as there are no decimals to scale it by.
TEST_F(LeituraProgramacao, PE2BeforeAnyPE1_SendsTheProgrammePartOfTheKeyEmpty)
{
    const QString itp = ITP(kTransmissor);
    ler({itp, Registro(QStringLiteral("PE2"), {{4, QStringLiteral("160301")}, {10, QStringLiteral("004512")}})});

    const QStringList enviados = comandos(QStringLiteral("update_edi_programacao"));
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(Elementos_do_Comando(enviados[0]).mid(0, 7), Elementos({{"cnpj_cpf_transmissor", Fatia(itp, 26, 39).trimmed()},
                                                                      {"cnpj_cpf_receptor", Fatia(itp, 40, 53).trimmed()},
                                                                      {"programa_identificacao", QString()},
                                                                      {"programa_data_emissao", QStringLiteral("30/12/1899")},
                                                                      {"programa_identificacao_anterior", QString()},
                                                                      {"programa_data_emissao_anterior", QStringLiteral("30/12/1899")},
                                                                      {"pedido_de_compra", QString()}}));
}

// A PE3 has no item code, so each delivery takes the one from the PE1 and is told apart by its
// date. The PE4 in between must neither send an item nor disturb what the PE1 left behind.
TEST_F(LeituraProgramacao, PE3_GroupsWithADateAndAQuantity_EachOneItemByTheDecimals)
{
    struct Caso {
        const char *casas;
        const char *quantidade;
    };
    // The same digits, 000001500, are 1,5 with three decimals and 1500 with none. Items are
    // deleted before their programme, and the recorded commands are cleared so that the count of
    // six holds in both passes.
    for (const Caso c : {Caso{"3", "1,5"}, Caso{"0", "1500"}}) {
        session.server.clearRecords();
        session.server.exec(QStringLiteral("DELETE FROM EDI_Programacao_Item; DELETE FROM EDI_Programacao;"));
        // Group 3 has a quantity but no date, so it is skipped without ending the record: groups 4
        // to 7 still follow. Group 7 checks the last position of the layout.
        const QString pe3 = PE3({{"160315", "000001500"},
                                 {"160322", "000000010"},
                                 {"000000", "000009999"},
                                 {"160405", "000000020"},
                                 {"160412", "000000030"},
                                 {"160419", "000000040"},
                                 {"991231", "000000050"}});
        // The file ends with this PE3, without an FTP or a line end.
        ler({ITP(kTransmissor), PE1(QString::fromLatin1(c.casas)), Registro(QStringLiteral("PE4"), {{4, QStringLiteral("X")}}), pe3});

        const QStringList itens = comandos(QStringLiteral("update_edi_programacao_item"));
        ASSERT_EQ(itens.size(), 6) << "group 3 has no date";
        const Elementos primeiro = Elementos_do_Comando(itens[0]);
        EXPECT_EQ(primeiro.mid(7), Elementos({{"cod_material_do_cliente", "PECA-ZV-100"},
                                              {"data_de_entrega", Data_Enviada(Fatia(pe3, 4, 9))},
                                              {"qtde_de_entrega", QString::fromUtf8(c.quantidade)}}));
        EXPECT_EQ(Data_Enviada(Fatia(pe3, 4, 9)), QStringLiteral("15/03/2016"));
        // Index 5 is group 7, since the skipped group leaves no gap in the commands. The two-digit
        // year 99 is read as 2099, not 1999.
        EXPECT_EQ(Valor(Elementos_do_Comando(itens[5]), "data_de_entrega"), QStringLiteral("31/12/2099"));
        EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From EDI_Programacao_Item")), QStringLiteral("6"));
    }
}

// Incomplete deliveries are passed over in silence and do not end the run.
TEST_F(LeituraProgramacao, PE3WithZeroQuantitiesAndShortLines_SendNothing)
{
    // Covers four ways to have nothing to send: a quantity of zeros, a blank one, a PE3 that stops
    // right after its date, and a PE5 cut off after its name. The short lines show that the reader
    // must cope with positions past the end.
    ler({ITP(kTransmissor), PE1(QStringLiteral("0")), PE3({{"160315", "000000000"}, {"160322", "         "}}), QStringLiteral("PE3160329"),
         Registro(QStringLiteral("PE5"), {}, 3)});
    EXPECT_TRUE(comandos(QStringLiteral("update_edi_programacao_item")).isEmpty());
}

// A PE5 adds programme data to deliveries by date. If the PE3 already sent that date, both
// commands fill the same row; otherwise the PE5 brings a delivery of its own.
TEST_F(LeituraProgramacao, PE5_GroupsWithADate_ShareTheDeliveryOfThePE3)
{
    // Groups are 16 characters long: six of date, one of identification, nine of programme. The
    // second has text but a zero date and must be skipped. The third begins at index 35, so its
    // programme stands at 43 to 51.
    QString pe5 = Registro(QStringLiteral("PE5"), {});
    pe5.replace(3, 16, QStringLiteral("160315F000004512"));
    pe5.replace(3 + 16, 16, QStringLiteral("000000XLIXO    1"));
    pe5.replace(3 + 32, 16, QStringLiteral("160329A 0000099 "));
    ler({ITP(kTransmissor), PE1(QStringLiteral("0")), PE3({{"160315", "000000700"}}), pe5});

    const QStringList itens = comandos(QStringLiteral("update_edi_programacao_item"));
    // One command comes from the PE3 and two from the PE5, for 15/03/2016 and 29/03/2016.
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(Elementos_do_Comando(itens[1]).mid(7), Elementos({{"cod_material_do_cliente", "PECA-ZV-100"},
                                                                {"data_de_entrega", Data_Enviada(Fatia(pe5, 4, 9))},
                                                                {"identificacao_de_programacao", Fatia(pe5, 10, 10).trimmed()},
                                                                {"identificacao_programa_atual", Fatia(pe5, 11, 19).trimmed()}}));
    EXPECT_EQ(Valor(Elementos_do_Comando(itens[2]), "identificacao_programa_atual"), Fatia(pe5, 43, 51).trimmed());
    // The quantity 700 came with the PE3 and the programme with the PE5. The second command has no
    // quantity element, so it left the stored one alone.
    EXPECT_EQ(servidor(QStringLiteral("Select Qtde_de_Entrega || '|' || Identificacao_Programa_Atual From EDI_Programacao_Item "
                                      "Where Data_de_Entrega = '2016-03-15 00:00:00'")),
              QStringLiteral("700|000004512"));
}

// Numbers are given to texts, not to positions: a blank text in the middle or at the start of a
// TE1 uses none up.
TEST_F(LeituraProgramacao, TE1_NumbersAfterTheStoredObservations_BlankTextsTakeNoNumber)
{
    // The row must match all seven key elements that PE1() yields by default, including the empty
    // previous programme and its 1899 date. Otherwise the reader would not find observations 1 and
    // 2 and would not go on from 3.
    session.server.exec(QStringLiteral(
        "INSERT INTO EDI_Programacao (ID_Programacao, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, "
        "Programa_Data_Emissao, Programa_Identificacao_Anterior, Programa_Data_Emissao_Anterior, Pedido_de_Compra) VALUES "
        "(40, '12345678000195', '99887766000155', '000004512', '2016-03-10 00:00:00', '', '1899-12-30 00:00:00', 'PC4500012');"
        "INSERT INTO EDI_Programacao_Observacao (ID_Programacao, ID_Observacao, Observacao) VALUES (40, 1, 'A'), (40, 2, 'B');"));
    // The file is Windows-1252: "Ç", "Ã" and "–" (a byte Latin-1 has not) reach the server as written.
    const QString te1 = TE1(QString(), QStringLiteral("ATENÇÃO – DOCA 3"), QStringLiteral("LIGAR ANTES O'BRIEN"));
    // The first text is blank, so the second, at 44 to 83, gets number 3 and the third gets 4.
    ler({ITP(kTransmissor), PE1(QStringLiteral("0")), te1, TE1(QString(), QString(), QString())});

    const QStringList observacoes = comandos(QStringLiteral("update_edi_programacao_observacao"));
    ASSERT_EQ(observacoes.size(), 2) << "the blank TE1 sends nothing";
    EXPECT_EQ(Elementos_do_Comando(observacoes[0]).mid(7),
              Elementos({{"cod_material_do_cliente", "PECA-ZV-100"}, {"id_observacao", "3"}, {"observacao", Fatia(te1, 44, 83).trimmed()}}));
    EXPECT_EQ(Valor(Elementos_do_Comando(observacoes[1]), "id_observacao"), QStringLiteral("4"));
    const QStringList selects = comandos(QStringLiteral("select_generico"));
    // The blank TE1 also asks for the stored observations, hence two selects for one record with
    // texts.
    ASSERT_EQ(selects.size(), 2);
    EXPECT_FALSE(selects[0].contains(QStringLiteral("Anterior"))) << "no previous-programme conditions when they are empty";
    EXPECT_EQ(servidor(QStringLiteral("Select Observacao From EDI_Programacao_Observacao Where ID_Observacao = 4")),
              QStringLiteral("LIGAR ANTES O'BRIEN"));
}

// The counterpart of the test before: once the PE1 names a previous programme, its number and date
// become conditions of the select. Programmes that differ only in what they replace are thus
// numbered apart.
TEST_F(LeituraProgramacao, TE1_WithAPreviousProgramme_SelectsByIt)
{
    ler({ITP(kTransmissor), PE1(QStringLiteral("0"), QStringLiteral("000004511"), QStringLiteral("160301")),
         TE1(QStringLiteral("X' OR '1'='1"), QString(), QString())});
    const QStringList selects = comandos(QStringLiteral("select_generico"));
    ASSERT_EQ(selects.size(), 1);
    // RTrim lets the comparison succeed when the column pads the value with blanks.
    EXPECT_TRUE(selects[0].contains(QStringLiteral("RTrim(P.Programa_Identificacao_Anterior) = '000004511'")));
    EXPECT_TRUE(selects[0].contains(QStringLiteral("P.Programa_Data_Emissao_Anterior = '20160301'")));
    // The quotes in the text would end an SQL literal early if they were taken as syntax. It has
    // to come back character for character.
    EXPECT_EQ(servidor(QStringLiteral("Select Observacao From EDI_Programacao_Observacao")), QStringLiteral("X' OR '1'='1"));
}

// As each command is sent at once, a record that ends the run leaves the earlier ones stored. The
// expected count tells whether the fault was found before or after the PE1 went out.
TEST_F(LeituraProgramacao, RunEndingRecords_KeepWhatWasSent)
{
    struct Caso {
        QStringList linhas;
        QString erro;
        int programacoes; // update_edi_programacao commands sent before the end
    };
    // A digit of 7 stops its own PE1, so nothing was sent; a 9 in a second PE1 leaves the first
    // one sent. In the last case the invoice number 12A456 fails while the PE2 is being built, so
    // the one command counted is the PE1's. Month 13 likewise fails before the item is sent.
    const Caso casos[] = {
        {{ITP(kTransmissor), PE1(QStringLiteral("0")), PE3({{"991331", "000000010"}})}, vx::notADateTimeText(QStringLiteral("31/13/2099")), 1},
        {{ITP(kTransmissor), PE1(QStringLiteral("7"))}, QStringLiteral("Quantidade de casas decimais inválida no registro PE1: 7"), 0},
        {{ITP(kTransmissor), PE1(QStringLiteral("0")), PE1(QStringLiteral("9"))},
         QStringLiteral("Quantidade de casas decimais inválida no registro PE1: 9"), 1},
        {{ITP(kTransmissor), Registro(QStringLiteral("PE2"), {{26, QStringLiteral("000000000010")}})},
         QStringLiteral("Quantidade sem as casas decimais do registro PE1 no registro PE2"), 0},
        {{ITP(kTransmissor), PE1(QStringLiteral("0")), Registro(QStringLiteral("PE2"), {{10, QStringLiteral("12A456")}})},
         vx::notAnIntegerText(QStringLiteral("12A456")), 1},
    };
    for (const Caso &c : casos) {
        // Clearing the recorded commands is enough here, because the checks count commands and do
        // not read the tables.
        session.server.clearRecords();
        try {
            ler(c.linhas);
            ADD_FAILURE() << "the run went on: " << c.erro.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
        }
        EXPECT_EQ(comandos(QStringLiteral("update_edi_programacao")).size(), c.programacoes) << c.erro.toStdString();
        EXPECT_TRUE(comandos(QStringLiteral("update_edi_programacao_item")).isEmpty());
    }
}

// The reader must stop at the refused PE1 and hand on the server's text unchanged, quotes and
// accents included. The PE3 behind it is valid, so an item command would mean that the run
// continued.
TEST_F(LeituraProgramacao, RefusedCommand_EndsTheRunWithTheServersText)
{
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("update_edi_programacao"),
                         QStringLiteral("<update_edi_programacao><mensagem_rejeicao>Valor inválido em \"x\".</mensagem_rejeicao>"
                                        "</update_edi_programacao>"));
    try {
        ler({ITP(kTransmissor), PE1(QStringLiteral("0")), PE3({{"160315", "000000010"}})});
        ADD_FAILURE() << "a refusal was taken as stored";
    } catch (const Erro_EDI &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Valor inválido em \"x\"."));
    }
    EXPECT_TRUE(comandos(QStringLiteral("update_edi_programacao_item")).isEmpty());
}

// The divisor is 10 to the power of the digit, accepted from 0 to 6. Both readers' tests rely on
// the refusal of other digits.
TEST(ArquivosRND, DivisorByDecimalsDigit_OthersLeaveIt)
{
    const std::pair<qint64, qint64> casos[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000}, {4, 10000}, {5, 100000}, {6, 1000000}};
    for (const auto &[casas, divisor] : casos) {
        qint64 d = 0;
        EXPECT_TRUE(Calcular_Divisor_de_Quantidade(casas, d));
        EXPECT_EQ(d, divisor);
    }
    // A refused digit returns false and leaves the output as it was, so the 100 set beforehand
    // must still be there. A caller therefore has to test the result and not the divisor.
    for (qint64 casas : {7, 9, -1}) {
        qint64 d = 100;
        EXPECT_FALSE(Calcular_Divisor_de_Quantidade(casas, d));
        EXPECT_EQ(d, 100);
    }
    // Zero is written without decimals even with a divisor of 1000, and 12345 / 100 gets a decimal
    // comma, the form in which the commands carry quantities.
    EXPECT_EQ(Texto_Quantidade_RND(vx::Decimal(0), 1000), QStringLiteral("0"));
    EXPECT_EQ(Texto_Quantidade_RND(vx::Decimal(12345), 100), QStringLiteral("123,45"));
}

// One ITP and one PE1 are enough to store a row in EDI_Programacao, which is the table the shared
// check looks at.
TEST(LeituraProgramacaoDireitos, OnlyTheEdiCustomersItemsStoreSchedules)
{
    Conferir_Direitos_RND<TEDI_Interpretar_Programacao_de_Peca_Material>({ITP(kTransmissor), PE1(QStringLiteral("0"))},
                                                                         QStringLiteral("EDI_Programacao"));
}
