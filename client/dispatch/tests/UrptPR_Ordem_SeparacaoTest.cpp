// The separation order sheet: tolerances asked of the quality rules only for what the sales
// order leaves open, the tolerance ranges, the item block, the header with and without the
// delivery party, the items printed (active, packed) and the floor table; and the pending list.

#include "client/dispatch/UrptPR_Ordem_Separacao.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/Format.h"

using namespace vx::test;

namespace {

// Order 7 (finalised) of sales order 123 (customer ACME, delivered to José da Silva): item 1 on
// lot B000088 with thickness tolerances null, width 0 and length 10, two lengths; item 2 of a
// sales-order item without packaging; item 3 of subgroup 5 with all six tolerances; item 4
// cancelled. Order 8 (concluded) of sales order 124, delivered to its own customer. Order 9
// (finalised) has only a cancelled item.
const QString kFolhaOSFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Ana Expedição', 'ana');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Nome_Estado, Sigla_Estado) VALUES (55, 35, 'São Paulo', 'SP');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'São Paulo');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado,
  ID_Municipio, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax) VALUES
  (8, 1, 'ACME', 'ACME Aços Ltda', 'Rua A', 10, 'Centro', '01000000', 55, 35, 1, '11', '55550000', '11', '55550001'),
  (9, 1, 'Gama', 'Gama Ltda', 'Rua G', 5, 'Mooca', '03100000', 55, 35, 1, '11', '2222', NULL, NULL),
  (10, 1, 'Depósito', 'José da Silva', 'Rua C', 30, 'Lapa', '02000000', 55, 35, 1, '11', '44440000', NULL, NULL);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, ID_Representante_Grupo, Nome_Razao_Representante) VALUES (4, 1, 1, 'Rep Quatro');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, Embalagem_Disponivel) VALUES (1, 1, 'Palete', 'S');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (3, 'Expedição');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (1, 'Rua 5');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (30, 1, 1), (31, 1, 5);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, Codigo_Unidade) VALUES (300, 30, 'KG'), (301, 31, 'KG');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Status_Pedido_Venda,
  Pedido_Compra_Cliente, Observacoes_PV, Data_Emissao_PV) VALUES
  (123, 1, 8, 10, 4, 9, 'OC-1', 'Obs do pedido', '2016-01-02 10:00:00'), (124, 1, 9, 9, 4, 9, NULL, NULL, '2016-01-03 10:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, ID_Embalagem,
  Espessura_PV, Largura_PV, Comprimento_PV, Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV, Largura_Minimo_PV,
  Comprimento_Maximo_PV, Comprimento_Minimo_PV, Diametro_Interno_Min_PV, Observacao_PV) VALUES
  (123, 2, 1, 300, 'CHAPA 2,00', 1, 2, 1200, 3000, NULL, NULL, 0, 0, 10, 10, 508, 'Obs PV'),
  (123, 3, 1, 300, 'CHAPA 3,00', NULL, 3, 1000, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (123, 4, 1, 301, 'PERFIL U', 1, 2, 50, 0, 1, 1, 1, 1, 1, 1, NULL, NULL),
  (124, 1, 1, 300, 'BOBINA', 1, 1, 1000, 0, 1, 1, 1, 1, 1, 1, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Data_Para_Entrega) VALUES
  (123, 2, '2016-02-05', '2016-02-04'), (123, 3, '2016-02-05', '2016-02-06'), (123, 4, '2016-02-05', '2016-02-07'),
  (124, 1, '2016-02-05', '2016-02-08');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Observacao_Lote) VALUES
  (1, 'B', 88, 300, 'CHAPA LOTE 88', 9, 'Obs lote'), (1, 'B', 89, 301, 'PERFIL LOTE 89', NULL, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'B', 88, 3, 7, 1, 30), (1, 'B', 89, 3, 7, NULL, 12);
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
  ID_Resp_Inclusao) VALUES
  (7, 1, 123, 2, '2016-01-05 08:00:00', 1), (8, 1, 124, 3, '2016-01-06 08:00:00', 1), (9, 1, 123, 2, '2016-01-07 08:00:00', 1);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada, Qtde_Pecas_Solicitada,
  Serie_Lote_Filho, ID_Lote_Filho, ID_Status_OS_Item, Observacao_Separacao) VALUES
  (7, 1, 1, 123, 2, '2016-02-05', 'B', 88, 3, 7, 5.5, 10, 'B', 88, 1, 'Separar'),
  (7, 2, 1, 123, 3, '2016-02-05', 'B', 88, 3, 7, 2, 0, 'B', 88, 1, NULL),
  (7, 3, 1, 123, 4, '2016-02-05', 'B', 89, 3, 7, 1.25, 0, 'B', 89, 1, NULL),
  (7, 4, 1, 123, 2, '2016-02-05', 'B', 88, 3, 7, 9, 0, 'B', 88, 2, NULL),
  (8, 1, 1, 124, 1, '2016-02-05', 'B', 88, 3, 7, 3, 0, 'B', 88, 1, NULL),
  (9, 1, 1, 123, 2, '2016-02-05', 'B', 88, 3, 7, 3, 0, 'B', 88, 2, NULL);
INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr, ID_Empresa,
  Qtde_Pecas_Solicitada, Codigo_Material_Cliente) VALUES (7, 1, 2500, 1, 4, 'C2500'), (7, 1, 3000, 1, 6, 'C3000');
)");

// The reply carries all six tolerances, with a decimal comma. Any value of the sales order that
// survives was therefore kept on purpose and not because the reply lacked it.
const char *const kFolhaOSResposta = "<retornar_tolerancia_materiais><espessura_minimo>0,05</espessura_minimo>"
                                      "<espessura_maximo>0,05</espessura_maximo><largura_minimo>5</largura_minimo>"
                                      "<largura_maximo>5</largura_maximo><comprimento_minimo>10</comprimento_minimo>"
                                      "<comprimento_maximo>10</comprimento_maximo></retornar_tolerancia_materiais>";

// Seeds the orders and registers one fixed reply for the tolerance command, so every request gets
// the same values whichever item it is made for.
class FolhaOS : public RegistroTeste {
protected:
    FolhaOS() : RegistroTeste(kFolhaOSFixture)
    {
        session.server.grant({"PR_Ordem_Separacao"}, {23});
        session.server.reply(QStringLiteral("SCQ"), QStringLiteral("retornar_tolerancia_materiais"), QString::fromUtf8(kFolhaOSResposta));
    }

    // Picks the tolerance requests out of everything sent to the server and keeps their order.
    // Tests can then check how many were sent as well as their exact text.
    QStringList tolerancias()
    {
        QStringList t;
        for (const QString &c : session.server.commandTexts())
            if (c.contains(QLatin1String("retornar_tolerancia_materiais")))
                t << c;
        return t;
    }
};

vx::Decimal folhaOSDec(const char *texto)
{
    return vx::strToDecimal(QString::fromLatin1(texto));
}

} // namespace

TEST_F(FolhaOS, Tolerancias_AskedOnlyWhenOneIsMissing_ReplyFillsOnlyNullColumns)
{
    TrptPR_Ordem_Separacao folha;
    folha.ID_Ordem_Separacao = 7;
    // Commands recorded earlier are dropped, so the requests counted below come from
    // Carregar_Tolerancias alone.
    session.server.clearRecords();
    folha.Carregar_Tolerancias();
    // Items 1 and 2 lack tolerances; item 3 has all six above 0 and asks nothing.
    const QString pedido = QStringLiteral("<retornar_tolerancia_materiais><id_empresa>1</id_empresa><serie_lote>B</serie_lote>"
                                          "<id_lote>88</id_lote></retornar_tolerancia_materiais>");
    // Items 1 and 2 are both on lot B 88, yet two equal requests are expected: the question is
    // asked per item and not once per lot.
    EXPECT_EQ(tolerancias(), (QStringList{pedido, pedido}));
    // The three active items each get an entry, including item 3, which asked nothing. The
    // cancelled item 4 gets none.
    ASSERT_EQ(folha.Tolerancias.size(), 3u);
    const TTolerancia &t = folha.Tolerancias[0];
    EXPECT_EQ(t.ID_Ordem_Separacao_Item, 1);
    // The sales order has null for both thickness limits, so they take the 0,05 of the reply. The
    // width limits below hold 0, which counts as a given value and is not replaced by the 5 of the
    // reply.
    EXPECT_EQ(t.Espessura_Maximo, folhaOSDec("0,05"));
    EXPECT_EQ(t.Espessura_Minimo, folhaOSDec("0,05"));
    EXPECT_EQ(t.Largura_Maximo, vx::Decimal()) << "0 on the sales order is kept";
    EXPECT_EQ(t.Largura_Minimo, vx::Decimal());
    EXPECT_EQ(t.Comprimento_Maximo, folhaOSDec("10"));
    // Item 3 keeps the 1 of its sales order because no request was made for it.
    EXPECT_EQ(folha.Tolerancias[2].Espessura_Maximo, folhaOSDec("1"));
    EXPECT_TRUE(folha.cdsAuxiliar.isEmpty());
}

// Faixas_Tolerancia works on its arguments alone, so this test needs neither the fixture nor a
// server. The minimum is subtracted and the maximum added: 2 - 0,05 = 1,95 and 2 + 0,05 = 2,05,
// and for the width 1200 - 5 = 1195 and 1200 + 5 = 1205.
TEST(FolhaOSFaixas, RangesBySubgroupAndLength)
{
    TTolerancia t;
    t.Espessura_Minimo = t.Espessura_Maximo = folhaOSDec("0,05");
    t.Largura_Minimo = t.Largura_Maximo = folhaOSDec("5");
    // The two length limits differ so that swapped sides would show: 3000 - 10 = 2990 and 3000 +
    // 20 = 3020.
    t.Comprimento_Minimo = folhaOSDec("10");
    t.Comprimento_Maximo = folhaOSDec("20");
    // The cases after the first each remove something: a length of 0 drops only the length range,
    // while subgroup 5, subgroup 6 or missing tolerances drop all three.
    struct Caso {
        const char *comprimento;
        int subgrupo;
        bool comTolerancia;
        const char *espessura, *largura, *compr;
    } casos[] = {
        {"3000", 1, true, "Espes.: 1,95 a  2,05", "Larg.: 1195 a 1205", "Compr.: 2990 a 3020"},
        {"0", 1, true, "Espes.: 1,95 a  2,05", "Larg.: 1195 a 1205", ""},
        {"3000", 5, true, "", "", ""},
        {"3000", 6, true, "", "", ""},
        {"3000", 1, false, "", "", ""},
    };
    for (const Caso &c : casos) {
        // A null pointer stands for an item without tolerances and must give three empty texts.
        const TFaixas_Item f =
            Faixas_Tolerancia(folhaOSDec("2"), folhaOSDec("1200"), folhaOSDec(c.comprimento), c.subgrupo, c.comTolerancia ? &t : nullptr);
        EXPECT_EQ(f.Espessura, QString::fromUtf8(c.espessura)) << c.subgrupo;
        EXPECT_EQ(f.Largura, QString::fromUtf8(c.largura)) << c.subgrupo;
        EXPECT_EQ(f.Comprimento, QString::fromUtf8(c.compr)) << c.subgrupo;
    }
}

TEST_F(FolhaOS, Folha_ActivePackedItems_Header_WithDeliveryParty_FloorTable)
{
    TrptPR_Ordem_Separacao folha;
    folha.ID_Ordem_Separacao = 7;
    // The order number has to be set before this call, which fills the header texts and the floor
    // table read below. The pages are asked for afterwards.
    folha.Montar_Cabecalho_Report();
    // Sales order 123 belongs to customer 8 but is delivered to party 10, so the delivery block is
    // shown and the header is taller than the 166 of an order delivered to its own customer.
    EXPECT_TRUE(folha.Bloco_Entrega_Visivel());
    EXPECT_EQ(folha.Altura_Cabecalho(), 235);
    EXPECT_EQ(folha.Topo_Resp_Emissao(), 215);
    EXPECT_EQ(folha.Texto("lbNumero_Ordem"), "Nr.: 000007");
    EXPECT_EQ(folha.Texto("lbPedido_Venda"), "Pedido de Venda: 000123");
    EXPECT_EQ(folha.Texto("lbResp_Emissao"), "Resp. Emissão: Ana Expedição");
    EXPECT_EQ(folha.Texto("lbRazao_Social"), "ACME Aços Ltda");
    EXPECT_EQ(folha.Texto("lbCliente_Entrega"), "José da Silva");
    EXPECT_EQ(folha.Texto("lbEndereco_Entrega"), "Rua C, 30");
    EXPECT_EQ(folha.Texto("lbCep_Cidade_UF_Entrega"), "02000000 - São Paulo - SP");
    EXPECT_EQ(folha.Texto("qrlCliente_Entrega"), "Cliente.......:");
    // The floor table lists every active item with its child lot and material.
    EXPECT_EQ(folha.Texto("qrlTabela_Item"), "1\n2\n3");
    EXPECT_EQ(folha.Texto("qrlTabela_Lote"), "B000088\nB000088\nB000089");
    EXPECT_EQ(folha.Texto("qrlTabela_Descricao"), "CHAPA 2,00\nCHAPA 3,00\nPERFIL U");

    const vx::report::PageModel paginas = folha.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    // Item 2 has no packaging and item 4 is cancelled: neither prints.
    EXPECT_EQ(paginas.pages()[0].texts("qrdbLote"), (QStringList{"B000088", "B000089"}));
    EXPECT_EQ(paginas.pages()[0].texts("qrdbQuantidade"), (QStringList{"5,500", "1,250"}));
    // One text per printed item. The second belongs to item 3, whose product is of subgroup 5: it
    // starts at the location and has no ranges even though its sales order gives all six
    // tolerances.
    const QStringList faixas = paginas.pages()[0].texts("qrdbFaixas");
    ASSERT_EQ(faixas.size(), 2);
    // Thickness 2 with 0,05 from the reply gives 1,95 to 2,05, width 1200 with the kept 0 gives
    // 1200 to 1200, and length 3000 with 10 gives 2990 to 3010. The remark joins those of the
    // separation item, the lot and the sales-order item, in that order.
    EXPECT_EQ(faixas[0], "Espes.: 1,95 a  2,05\nLarg.: 1200 a 1200\nCompr.: 2990 a 3010\nLocalização: Rua 5\nPV: 000123/02\n"
                         "Diam Int Min: 508\nObs.: Separar; Obs lote; Obs PV");
    // The page keeps no trailing blanks of a line.
    EXPECT_EQ(faixas[1], "Localização:\nPV: 000123/04\nObs.: ; ;");
    const QStringList comprimentos = paginas.pages()[0].texts("qrdbComprimentos");
    ASSERT_EQ(comprimentos.size(), 2);
    // The longest length comes first, although 2500 was inserted before 3000. The pieces, 6 + 4,
    // add up to the 10 of the item.
    EXPECT_EQ(comprimentos[0], "Compr.: 3000   Qtde.: 6 PCS   Cód. Material Cliente: C3000\n"
                               "Compr.: 2500   Qtde.: 4 PCS   Cód. Material Cliente: C2500");
    // An item without lengths still yields an entry, an empty one, so the lists of the page keep
    // the same index for the same item.
    EXPECT_EQ(comprimentos[1], "");
    const QStringList lotes = paginas.pages()[0].texts("qrdbLote_Descricao");
    ASSERT_EQ(lotes.size(), 2);
    // Lot 88 has supplier 9, Gama, and the item asks for 10 pieces. Lot 89 has no supplier and its
    // item asks for 0 pieces, so the name stays empty and the 0 prints without the unit.
    EXPECT_TRUE(lotes[0].contains("Fornecedor do Lote: Gama\n10 PCS\n")) << lotes[0].toStdString();
    EXPECT_TRUE(lotes[1].contains("Fornecedor do Lote:\n0\n")) << lotes[1].toStdString();
    EXPECT_EQ(paginas.pages()[0].texts("qrlPagina"), (QStringList{"Pág.:"}));
}

TEST_F(FolhaOS, Folha_DeliveryToTheCustomerHidesTheBlock_NoActiveItemPrintsNothing)
{
    TrptPR_Ordem_Separacao folha;
    folha.ID_Ordem_Separacao = 8;
    folha.Montar_Cabecalho_Report();
    // Sales order 124 has party 9 both as customer and as delivery party, which is what hides the
    // block and moves the lines below it up.
    EXPECT_FALSE(folha.Bloco_Entrega_Visivel());
    EXPECT_EQ(folha.Altura_Cabecalho(), 166);
    EXPECT_EQ(folha.Topo_Resp_Emissao(), 145);
    EXPECT_EQ(folha.Texto("lbCliente_Entrega"), "");
    EXPECT_EQ(folha.Texto("lbNumero_Ordem"), "Nr.: 000008");
    const vx::report::PageModel paginas = folha.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    // A hidden label is absent from the page model, not present with an empty text.
    EXPECT_EQ(paginas.pages()[0].item("lbCliente_Entrega"), nullptr);

    // The only item of order 9 is cancelled. The header can still be built, but the sheet must
    // then have no page at all, not a page with just a header.
    TrptPR_Ordem_Separacao vazia;
    vazia.ID_Ordem_Separacao = 9;
    vazia.Montar_Cabecalho_Report();
    EXPECT_TRUE(vazia.Paginas().pages().empty());
}

TEST_F(FolhaOS, Pendentes_ActiveItemsOfFinalisedOrders_Totals_User_EmptyMessage)
{
    TrptPR_Ordem_Separacao_Pendente lista;
    const vx::report::PageModel paginas = lista.Paginas();
    ASSERT_EQ(paginas.pages().size(), 1u);
    // Order 8 is concluded and the item of order 9 is cancelled, so only order 7 is left, without
    // its cancelled item 4. Item 2 appears here although its missing packaging keeps it off the
    // sheet.
    EXPECT_EQ(paginas.pages()[0].texts("qrdbOS"), (QStringList{"7/01", "7/02", "7/03"}));
    EXPECT_EQ(paginas.pages()[0].texts("qrdbPV"), (QStringList{"123/02", "123/03", "123/04"}));
    // These are the Data_Para_Entrega values, which differ per item; Data_Entrega_Item_PV is 5
    // February for all of them.
    EXPECT_EQ(paginas.pages()[0].texts("qrdbData_para_Entrega"), (QStringList{"04/02/2016", "06/02/2016", "07/02/2016"}));
    EXPECT_EQ(paginas.pages()[0].texts("qrdbLote"), (QStringList{"B000088 CHAPA LOTE 88", "B000088 CHAPA LOTE 88", "B000089 PERFIL LOTE 89"}));
    // The three active items add up to 5.5 + 2 + 1.25 = 8.75; the 9 of the cancelled item would
    // show at once if it were counted.
    EXPECT_EQ(paginas.pages()[0].text("qrsTotal_Quantidade_Solicitada"), "8,750");
    EXPECT_EQ(paginas.pages()[0].text("qrsTotal_Qtde_Pecas"), "10,000");
    EXPECT_EQ(paginas.pages()[0].text("qrlImpresso_Por"), "Impresso por: Ana Expedição");

    // With order 7 concluded as well, order 9 is the one finalised order left and it has no active
    // item, so the list becomes empty.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 3 WHERE ID_Ordem_Separacao = 7;"));
    // The message has to be expected before the list is constructed, because the test calls
    // nothing on the new object that could raise it later.
    messages.expect(Information, "Não existem registros à serem impressos");
    TrptPR_Ordem_Separacao_Pendente vazia;
    EXPECT_TRUE(vazia.cdsPR_Ordem_Separacao.isEmpty());
}
