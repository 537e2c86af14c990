// The quotation's pricing: the calculation request and how its reply is copied, the price and
// commission from a typed profitability, the profitability from a typed price, the confirm
// sequence, the sensitivity grid, and the calculation view of an order item.

#include "client/sales/UfrmVD_Cotacao.h"
#include "client/sales/UfrmVisualiza_Calculo_Cotacao_Vendas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>

using namespace vx::test;

namespace {

// The two quotations are opposites. 41 is coated, not pickled, of a type in group 4, and has
// neither cost nor price; 42 is pickled, of a type in group 1, with cost 5 and price 5.9. Group 1
// pays 1.5 from 10 to 14.99 and 2 from 15 to 30, with no band above that. Group 4 pays 9, so a
// lookup in the wrong group would show. Orders 527 and 528 differ only in their distribution, 1
// and 2.
const QString kPrecoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS)
  VALUES (55, 31, 55, 31, 18);
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Entrega Direta'), (2, 'Entrega Fracionada');
INSERT INTO VD_Cotacao_Tipo_Frete (ID_Cotacao_Venda_Tipo_Frete, ID_Empresa, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete)
  VALUES (1, 1, 'CIF Grande BH', 35), (2, 1, 'Sem custo', 0);
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Laminada a Frio'), (12, 1, 4, 1, 'Chapa Galvanizada');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Material_Decapado) VALUES
  (47, 1, 10, 'CHAPA 2,00', 'S');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (3, 1, 'SAE 1010');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (2, 1, 'Palete', 1, 'S');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (4, 1, '30/60 DDL');
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada');
INSERT INTO VD_Cotacao_Lucratividade_Comissao (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial, Perc_Lucratividade_Final,
  Perc_de_Comissao) VALUES (1, 1, 10, 14.99, 1.5), (1, 1, 15, 30, 2), (1, 4, 0, 50, 9);
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, Cod_Tipo_Revestimento,
  ID_Tipo_Distribuicao, ID_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete, ID_Embalagem, Material_Decapado,
  ID_Condicao_Pagamento, Aliquota_ICMS_Item_CT, Perc_Lucratividade_CT, Valor_Custo_Unitario_Item_CT, Valor_Unitario_Item_CT,
  Perc_de_Comissao_CT, Percentual_Extra_Qualidade) VALUES
  (41, 1, 'Forjaria Alfa', 'Chapa galvanizada', 7, 1, 2.5, 1200, 3, 12, 'Z275', 2, 1, 35, 2, 'N', 4, 18, 12, NULL, NULL, NULL, 1),
  (42, 1, 'Forjaria Beta', 'Chapa fina', 7, 1, 2, 1200, 3, 10, NULL, 1, NULL, NULL, NULL, 'S', 4, 18, 12, 5, 5.9, 1.5, 1);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Condicao_Pagamento, ID_Tipo_Distribuicao) VALUES (527, 1, 4, 1), (528, 1, 4, 2);
)");

// Serves both as the key under which a test's reply is stored and as the root element by which the
// sent requests are found.
const QString kComando = QStringLiteral("retornar_calculo_item_vd_cotacao");

// A complete reply with the given elements changed (an empty text writes the element empty)
// or, with a null text, left out.
QString respostaCalculo(const std::map<QString, QString> &trocas = {})
{
    // Numbers carry a decimal comma, as in the requests, while the tests compare against values
    // with a point. A list keeps the elements in this written order.
    const QList<std::pair<QString, QString>> padrao = {
        {"preco_base_de_venda", "4,2"}, {"perc_extra_espessura_largura", "3"}, {"perc_extra_espessura", "1,5"},
        {"perc_extra_largura", "0"}, {"perc_extra_decapagem", "3"}, {"perc_extra_qualidade", "2,5"}, {"perc_extra_revestimento", "5"},
        {"taxa_financeira_usina", "1,8"}, {"valor_icms", "0,9"}, {"valor_frete_compra", "0,08"}, {"pis_cofins_cpmf", "9,65"},
        {"valor_de_custo", "4,8"}, {"perc_custo_fabricacao", "4"}, {"custo_embalagem", "0"}, {"prazo_de_pagamento", "45"},
        {"taxa_financeira_venda", "2,1"}, {"valor_custo_unitario", "5"}, {"valor_unitario_venda", "6,1"},
        {"percentual_de_comissao", "1,5"}, {"custo_frete_para_entrega", "35"}};
    QString xml = QStringLiteral("<retornar_calculo_item_vd_cotacao>");
    for (const auto &[nome, valor] : padrao) {
        const auto troca = trocas.find(nome);
        const QString texto = troca == trocas.end() ? valor : troca->second;
        // Tests for null and not for empty, because the two mean different things here: "" still
        // writes the element, while QString() drops it.
        if (!texto.isNull())
            xml += QStringLiteral("<%1>%2</%1>").arg(nome, texto);
    }
    return xml + QStringLiteral("</retornar_calculo_item_vd_cotacao>");
}

class CotacaoPreco : public RegistroTeste {
protected:
    // Sets only the access right. The representative is set by whoever opens the quotation window,
    // because the order item view is opened without it.
    CotacaoPreco() : RegistroTeste(kPrecoFixture) { session.server.grant({"VD_Cotacao"}); }

    // Opens the quotation and puts it in edit mode through the button, so a test can change fields
    // or confirm. The representative must be set before the window is created, or the fixture's
    // rows, which belong to 7, may not be listed. Clearing comes last, so only what the test
    // itself causes is recorded.
    std::unique_ptr<TfrmVD_Cotacao> editar(int cotacao)
    {
        session.main().ID_Representante_Atual = 7;
        auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
        showWindow(w.get());
        if (!w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(cotacao)))
            fail(QStringLiteral("quotation %1 not listed").arg(cotacao));
        click(w.get(), "btnAlterar");
        session.server.clearRecords();
        return w;
    }

    // Reads the record under the cursor, so the same call gives another quotation's value once the
    // cursor has moved.
    vx::Field *campo(TfrmVD_Cotacao &w, const char *nome) { return w.cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome)); }
    // Builds the expected value from text with a decimal point, so that no binary floating point
    // rounding enters the exact comparisons.
    static vx::Decimal d(const char *texto) { return vx::Decimal::fromString(QString::fromLatin1(texto)); }

    // Matches the start of each text against "<" and the given name without a closing ">", so a
    // longer root name beginning the same way would match too.
    QStringList comandos(const QString &raiz)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + raiz))
                r << c;
        return r;
    }
};

} // namespace

TEST_F(CotacaoPreco, Pedido_TrezeElementosNaOrdem_VaziosComoZero)
{
    // An empty reply copies nothing into the record, so the second request below still starts from
    // the fixture's values except for the fields the test clears.
    session.server.reply(QStringLiteral("SVD"), kComando, QString());
    auto w = editar(41);
    w->Calcular_Item_Cotacao();
    EXPECT_EQ(comandos(kComando),
              QStringList{"<retornar_calculo_item_vd_cotacao><id_empresa>1</id_empresa><espessura>2,5</espessura><largura>1200</largura>"
                          "<id_tipo_produto>12</id_tipo_produto><cod_tipo_revestimento>Z275</cod_tipo_revestimento><id_qualidade_material>3"
                          "</id_qualidade_material><custo_cotacao_venda_tipo_frete>35</custo_cotacao_venda_tipo_frete><id_embalagem>2"
                          "</id_embalagem><id_cotacao_venda_tipo_frete>1</id_cotacao_venda_tipo_frete><material_decapado>N"
                          "</material_decapado><id_condicao_pagamento>4</id_condicao_pagamento><aliquota_icms>18</aliquota_icms>"
                          "<percentual_lucratividade>12</percentual_lucratividade></retornar_calculo_item_vd_cotacao>"});

    // Without freight type, packaging or coating the ids and numbers go as 0 and the code empty.
    session.server.clearRecords();
    // The fields are cleared only in the record being edited and never saved, so the second
    // request shows that the values are taken from there and not from the database.
    for (const char *c : {"ID_Cotacao_Venda_Tipo_Frete", "Custo_Cotacao_Venda_Tipo_Frete", "ID_Embalagem", "Cod_Tipo_Revestimento",
                          "Perc_Lucratividade_CT"})
        campo(*w, c)->clear();
    w->Calcular_Item_Cotacao();
    const QStringList enviados = comandos(kComando);
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados[0].contains("<cod_tipo_revestimento/><id_qualidade_material>3</id_qualidade_material>"
                                     "<custo_cotacao_venda_tipo_frete>0</custo_cotacao_venda_tipo_frete><id_embalagem>0</id_embalagem>"
                                     "<id_cotacao_venda_tipo_frete>0</id_cotacao_venda_tipo_frete>"))
        << enviados[0].toStdString();
    // The last element is checked apart from the others: an empty profitability must go as 0 and
    // not be left out.
    EXPECT_TRUE(enviados[0].endsWith("<percentual_lucratividade>0</percentual_lucratividade></retornar_calculo_item_vd_cotacao>"));
}

TEST_F(CotacaoPreco, Resposta_DecapagemSoDoDecapado_QualidadeVazia_PrecoSoQuandoVazio)
{
    // Has to be stored before the calculation is asked for. The empty quality extra meets a record
    // that holds 1, so the field must be emptied and not merely left alone.
    session.server.reply(QStringLiteral("SVD"), kComando, respostaCalculo({{"perc_extra_qualidade", ""}}));
    auto w = editar(41);
    w->Calcular_Item_Cotacao();
    EXPECT_EQ(campo(*w, "Perc_Extra_Decapagem")->asDecimal(), vx::Decimal()) << "not pickled";
    // Tells a stored zero from an empty field. The reply carries 3 for pickling, but quotation 41
    // has 'N' and so must hold 0.
    EXPECT_FALSE(campo(*w, "Perc_Extra_Decapagem")->isNull());
    EXPECT_TRUE(campo(*w, "Percentual_Extra_Qualidade")->isNull());
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_CT")->asDecimal(), d("6.1")) << "an empty price takes the server's";
    // Several fields take their value from an element with another name: taxa_financeira_usina 1,8
    // goes to Taxa_Financeira_Compra, valor_de_custo 4,8 to Custo_Base and valor_frete_compra 0,08
    // to Custo_Frete_Compra. The map is ordered by pointer, so the loop follows no particular
    // order, which doesn't matter here.
    const std::map<const char *, const char *> copiados = {
        {"Preco_Base_de_Venda", "4.2"},  {"Perc_Extra_Espessura_Largura", "3"}, {"Perc_Extra_Espessura", "1.5"},
        {"Perc_Extra_Largura", "0"},     {"Perc_Extra_Revestimento", "5"},      {"Taxa_Financeira_Compra", "1.8"},
        {"Valor_do_ICMS", "0.9"},        {"Custo_Frete_Compra", "0.08"},        {"Perc_PIS_Cofins_CPMF_Compra", "9.65"},
        {"Custo_Base", "4.8"},           {"Perc_Extra_Custo_Fabricacao", "4"},  {"Custo_Embalagem", "0"},
        {"Prazo_de_Pagamento", "45"},    {"Taxa_Financeira_Venda", "2.1"},      {"Valor_Custo_Unitario_Item_CT", "5"},
        {"Perc_de_Comissao_CT", "1.5"}};
    for (const auto &[nome, valor] : copiados)
        EXPECT_EQ(campo(*w, nome)->asDecimal(), d(valor)) << nome;
    // The empty quality extra shows yellow once the record is shown again.
    EXPECT_EQ(w->dbcalcPercentual_Extra_Qualidade->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
    // The colour is set when a record is shown, not by the calculation, so the handler is called
    // directly instead of moving the cursor.
    w->cdsVD_CotacaoAfterScroll();
    EXPECT_EQ(w->dbcalcPercentual_Extra_Qualidade->palette().color(QPalette::Base), QColor(Qt::yellow));

    // A pickled quotation with a price: the pickling extra is read, the price stays.
    auto decapada = editar(42);
    decapada->Calcular_Item_Cotacao();
    EXPECT_EQ(campo(*decapada, "Perc_Extra_Decapagem")->asDecimal(), d("3"));
    // The same reply offers 6,1, but a price already present wins over it.
    EXPECT_EQ(campo(*decapada, "Valor_Unitario_Item_CT")->asDecimal(), d("5.9"));
}

TEST_F(CotacaoPreco, RespostaVaziaRecusadaOuIncompleta_NadaCopiado_ConfirmarGrava)
{
    // An empty mensagem means that the window has to stay silent.
    struct Caso {
        QString resposta, mensagem;
    };
    // Four ways for a calculation to fail: no reply, a rejection whose text is shown as it came, a
    // missing element, and one that isn't a number. In the last two the elements before the bad
    // one are valid, for example a base price of 4,2. The stored 7 must survive all the same, so
    // the reply has to be checked as a whole before anything is copied.
    const Caso casos[] = {
        {QString(), QString()},
        {QStringLiteral("<retornar_calculo_item_vd_cotacao><mensagem_rejeicao>Parâmetros de Cotação não cadastrados para o Grupo do "
                        "Produto!</mensagem_rejeicao></retornar_calculo_item_vd_cotacao>"),
         QStringLiteral("Parâmetros de Cotação não cadastrados para o Grupo do Produto!")},
        {respostaCalculo({{"valor_custo_unitario", QString()}}), QStringLiteral("Resposta do cálculo incompleta: valor_custo_unitario")},
        {respostaCalculo({{"custo_embalagem", "x"}}), QStringLiteral("Resposta do cálculo incompleta: custo_embalagem")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // Runs on every pass because confirming saves the record, and the pass before left a
        // profitability of 12. Starting again from 3 makes the expected 12 proof of a new
        // calculation.
        session.server.exec(QStringLiteral("UPDATE VD_Cotacao SET Valor_Custo_Unitario_Item_CT = 5, Valor_Unitario_Item_CT = 5.6, "
                                           "Perc_Lucratividade_CT = 3, Preco_Base_de_Venda = 7 WHERE ID_Cotacao_Venda = 41"));
        session.server.reply(QStringLiteral("SVD"), kComando, c.resposta);
        auto w = editar(41);
        if (!c.mensagem.isEmpty())
            messages.expect(Information, c.mensagem);
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A failed calculation doesn't hold back the confirmation: the record is saved and editing
        // ends.
        EXPECT_FALSE(w->Editando());
        // Nothing copied; the unchanged price gives the profitability over the kept cost.
        EXPECT_EQ(servidor("SELECT Preco_Base_de_Venda || '|' || Valor_Custo_Unitario_Item_CT || '|' || Valor_Unitario_Item_CT || '|' || "
                           "Perc_Lucratividade_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 41"),
                  "7|5|5.6|12");
    }
}

TEST_F(CotacaoPreco, Confirmar_SemPrecoTomaODoServidor_ComPrecoRecalculaLucratividade)
{
    session.server.reply(QStringLiteral("SVD"), kComando, respostaCalculo({{"valor_custo_unitario", "5,5"}}));
    // Without price: the server's price and the typed profitability; with a price: the price
    // kept and its profitability over the new cost 5,50.
    for (const auto &[cotacao, gravado] : {std::pair{41, "6.1|12|1.5"}, std::pair{42, "5.9|7.27|1.5"}}) {
        auto w = editar(cotacao);
        click(w.get(), "btnconfirmar");
        EXPECT_EQ(servidor(QStringLiteral("SELECT Valor_Unitario_Item_CT || '|' || Perc_Lucratividade_CT || '|' || Perc_de_Comissao_CT "
                                          "FROM VD_Cotacao WHERE ID_Cotacao_Venda = %1")
                               .arg(cotacao)),
                  gravado);
    }
}

TEST_F(CotacaoPreco, ConfirmarPeloServidor_RegistrosDoGrupoPrecificam)
{
    // No reply is stored in this test, so the test server calculates the price itself from this
    // row. Only the base price and the pickling extra are above zero, which keeps the sum easy to
    // follow: 5 plus 10 percent is a cost of 5.5, and the kept price of 5.9 gives 7.27 percent
    // over it.
    session.server.exec(QStringLiteral("INSERT INTO VD_Cotacao_Parametro (ID_Empresa, ID_Grupo_Produto, Preco_Base_de_Venda, "
                                       "Custo_Frete_Compra, Perc_Extra_Decapagem, Taxa_Financeira_Compra, Taxa_Financeira_Venda, "
                                       "Perc_PIS_Cofins_CPMF_Compra) VALUES (1, 1, 5, 0, 10, 0, 0, 0)"));
    auto w = editar(42);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Joining a NULL with || would make the whole text NULL, so COALESCE turns the empty quality
    // extra into -1. The fixture had 1 there, so the calculation must have emptied it.
    EXPECT_EQ(servidor("SELECT Preco_Base_de_Venda || '|' || Perc_Extra_Decapagem || '|' || Valor_Custo_Unitario_Item_CT || '|' || "
                       "Valor_Unitario_Item_CT || '|' || Perc_Lucratividade_CT || '|' || Perc_de_Comissao_CT || '|' || "
                       "COALESCE(Percentual_Extra_Qualidade, -1) FROM VD_Cotacao WHERE ID_Cotacao_Venda = 42"),
              "5|10|5.5|5.9|7.27|1.5|-1");
}

TEST_F(CotacaoPreco, LucratividadeDaFaixaDoGrupoDoTipo_PrecoSemArredondar_PrecoDigitadoDaLucratividade)
{
    struct Caso {
        const char *digitado;
        const char *preco, *comissao;
    };
    // The price is the cost of 5 raised by the typed percentage and not rounded: 14,99 gives
    // 5.7495. Both ends of a band belong to it, so 10 and 14,99 still pay 1.5 while 15 pays 2. No
    // band reaches 40, and the commission is then 0. The case 12,5 must stay last, because the
    // query check after the loop looks for it.
    const Caso casos[] = {{"12", "5.6", "1.5"}, {"10", "5.5", "1.5"}, {"14,99", "5.7495", "1.5"}, {"15", "5.75", "2"},
                          {"40", "7", "0"}, {"12,5", "5.625", "1.5"}};
    auto w = editar(42);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        // Clearing on each pass leaves only the last case's queries for the check below.
        session.server.clearRecords();
        replaceText(w.get(), "edtPercentual_Lucratividade", QString::fromLatin1(c.digitado));
        // Moving the focus away is what makes the window take the typed value and calculate, so
        // the results can be read only after this.
        w->DBEdit24->setFocus();
        EXPECT_EQ(campo(*w, "Valor_Unitario_Item_CT")->asDecimal(), d(c.preco));
        EXPECT_EQ(campo(*w, "Perc_de_Comissao_CT")->asDecimal(), d(c.comissao));
    }
    // The value typed as 12,5 has to reach the query as 12.5, since a decimal comma would break
    // the SQL. The sent text is XML, which is why "<=" appears there as "&lt;=". Group 1 comes
    // from the quotation's product type, 10.
    bool comPonto = false;
    for (const QString &c : session.server.commandTexts())
        comPonto = comPonto || (c.contains("VD_Cotacao_Lucratividade_Comissao") && c.contains("ID_Grupo_Produto = 1")
                                && c.contains("Perc_Lucratividade_Inicial &lt;= 12.5 and Perc_Lucratividade_Final >= 12.5"));
    EXPECT_TRUE(comPonto) << session.server.commandTexts().join('\n').toStdString();

    // A typed price gives the profitability; the commission stays.
    replaceText(w.get(), "edtPercentual_Lucratividade", QStringLiteral("40"));
    w->DBEdit24->setFocus();
    replaceText(w.get(), "DBEdit24", QStringLiteral("5,60"));
    w->edtPercentual_Lucratividade->setFocus();
    EXPECT_EQ(campo(*w, "Perc_Lucratividade_CT")->asDecimal(), d("12"));
    EXPECT_EQ(campo(*w, "Perc_de_Comissao_CT")->asDecimal(), d("0"));

    // Over a unit cost of 0 the price gives no profitability.
    campo(*w, "Valor_Custo_Unitario_Item_CT")->setAsDecimal(vx::Decimal());
    w->Calcular_Lucratividade_pelo_Preco();
    EXPECT_TRUE(campo(*w, "Perc_Lucratividade_CT")->isNull());
}

TEST_F(CotacaoPreco, GradeSensibilidade_VinteMargensDoCusto_SemCustoZeros)
{
    // The window is opened here without going into edit mode, because the grid has to follow the
    // cursor while the user is only browsing.
    session.main().ID_Representante_Atual = 7;
    auto w = std::make_unique<TfrmVD_Cotacao>(&session.main());
    showWindow(w.get());
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(42)));
    EXPECT_EQ(w->Grades.sgTitulo->rowTexts(0), QStringList({"Margem %", "Preço Cheio"}));
    ASSERT_EQ(w->Grades.sgSensibilidade->rowCount(), 20);
    // Row i shows margin i and the cost raised by i percent: a cost of 5 gives 5,00 in row 0, 5,50
    // in row 10 and 5,95 in row 19. The quotation's price of 5.9 plays no part.
    EXPECT_EQ(w->Grades.sgSensibilidade->rowTexts(0), QStringList({"0", "5,00"}));
    EXPECT_EQ(w->Grades.sgSensibilidade->rowTexts(10), QStringList({"10", "5,50"}));
    EXPECT_EQ(w->Grades.sgSensibilidade->rowTexts(19), QStringList({"19", "5,95"}));
    // Quotation 41 has no cost yet, so moving to it must turn the whole price column to zeros and
    // not leave the figures of 42 standing.
    ASSERT_TRUE(w->cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(41)));
    QStringList zeros;
    for (int i = 0; i < 20; ++i)
        zeros << QStringLiteral("0,00");
    EXPECT_EQ(w->Grades.sgSensibilidade->columnTexts(1), zeros);
    EXPECT_LE(w->height(), 800);
}

// ---- The calculation view of an order item ----

class VisualizaCalculo : public CotacaoPreco {
protected:
    // Hands the order item over through properties, which have to be set before the window is
    // shown, because showing it already sends the first calculation request. For the same reason
    // the records are cleared before showing and not after, so that a test can check that request.
    std::unique_ptr<TfrmVisualiza_Calculo_Cotacao_Vendas> abrir(int pedido, const char *preco)
    {
        auto w = std::make_unique<TfrmVisualiza_Calculo_Cotacao_Vendas>(&session.main());
        // The coating code is a single blank, as an item without coating may carry it; the request
        // must send it as an empty element.
        const std::map<const char *, QVariant> entradas = {
            {"ID_Pedido_Venda", pedido},     {"Espessura", "2"},  {"Largura", "1200"},         {"ID_Produto", 47},
            {"Cod_Tipo_Revestimento", " "}, {"ID_Qualidade_Material", 3}, {"ID_Embalagem", 2}, {"Aliquota_ICMS", "18"},
            {"Valor_Unitario", preco}};
        for (const auto &[nome, valor] : entradas)
            w->setProperty(nome, valor);
        session.server.clearRecords();
        showWindow(w.get());
        return w;
    }
    // Results are found by the name of their reply element. The key "lucratividade" is the
    // exception, since the window works that one out itself.
    static QString mostrado(TfrmVisualiza_Calculo_Cotacao_Vendas &w, const char *elemento)
    {
        return w.Resultados.at(QString::fromLatin1(elemento))->text();
    }
};

TEST_F(VisualizaCalculo, Distribuicao1_SemFrete_PrecoDoItemDaMargemEComissaoDaFaixa)
{
    // Must be in place before the window opens, because opening it already asks for the
    // calculation.
    session.server.reply(QStringLiteral("SVD"), kComando, respostaCalculo());
    auto w = abrir(527, "5.6");
    EXPECT_EQ(w->windowTitle(), "Cálculo de Cotação de Vendas");
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    EXPECT_EQ(w->edtCondicao_Pagamento->text(), "30/60 DDL");
    EXPECT_EQ(w->edtTipo_Distribuicao->text(), "Entrega Direta");
    EXPECT_EQ(w->edtTipo_Produto->text(), "Chapa Laminada a Frio");
    EXPECT_EQ(w->edtQualidade->text(), "SAE 1010");
    EXPECT_EQ(w->edtEmbalagem->text(), "Palete");
    // Distribution 1 offers no freight types at all, in contrast to order 528 below, which has
    // distribution 2.
    EXPECT_EQ(w->dblkpCotacao_Tipo_Frete->count(), 0);
    // This request differs from the quotation's: the elements come in another order, and neither
    // the profitability nor any freight element is sent. Product type 10 and pickling 'S' aren't
    // among the properties passed in; they belong to product 47.
    EXPECT_EQ(comandos(kComando),
              QStringList{"<retornar_calculo_item_vd_cotacao><id_empresa>1</id_empresa><espessura>2</espessura><largura>1200</largura>"
                          "<cod_tipo_revestimento/><id_qualidade_material>3</id_qualidade_material><id_embalagem>2"
                          "</id_embalagem><aliquota_icms>18</aliquota_icms><id_tipo_produto>10</id_tipo_produto><material_decapado>S"
                          "</material_decapado><id_condicao_pagamento>4</id_condicao_pagamento></retornar_calculo_item_vd_cotacao>"});
    EXPECT_EQ(mostrado(*w, "valor_custo_unitario"), "5,00");
    EXPECT_EQ(mostrado(*w, "valor_unitario_venda"), "5,60");
    // Worked out from the item's own price over the reply's cost: 5.6 / 5 - 1 is 12 percent. The
    // reply's sale price of 6,1 is not used when the item has a price.
    EXPECT_EQ(mostrado(*w, "lucratividade"), "12,00");
    EXPECT_EQ(mostrado(*w, "percentual_de_comissao"), "1,50") << "the band of the product's group, not the reply's";
    EXPECT_EQ(mostrado(*w, "perc_extra_decapagem"), "3,00");
    EXPECT_EQ(mostrado(*w, "custo_frete_para_entrega"), "35,00");
    EXPECT_EQ(w->Grades.sgSensibilidade->rowTexts(10), QStringList({"10", "5,50"}));
}

TEST_F(VisualizaCalculo, SemPreco_PrecoEComissaoDaResposta_LarguraDigitadaEnviada_FreteSoComCusto)
{
    // The commission of 2,5 matches no band in the fixture, so seeing it on screen proves that it
    // was taken from the reply.
    session.server.reply(QStringLiteral("SVD"), kComando,
                         respostaCalculo({{"percentual_de_comissao", "2,5"}, {"perc_extra_decapagem", QString()}, {"perc_extra_qualidade", ""}}));
    // A price of 0 counts as no price. The reply's price and commission are then shown, and the
    // profitability stays blank because it is worked out only from the item's own price.
    auto w = abrir(528, "0");
    EXPECT_EQ(mostrado(*w, "valor_unitario_venda"), "6,10");
    EXPECT_EQ(mostrado(*w, "percentual_de_comissao"), "2,50");
    EXPECT_EQ(mostrado(*w, "lucratividade"), "");
    EXPECT_EQ(mostrado(*w, "perc_extra_decapagem"), "") << "absent: left as it was";
    EXPECT_EQ(w->Resultados.at("perc_extra_qualidade")->palette().color(QPalette::Base), QColor(Qt::yellow));
    // The fixture holds two freight types for company 1, so the list has one entry besides them.
    ASSERT_EQ(w->dblkpCotacao_Tipo_Frete->count(), 3) << "distribution 2: the company's freight types";
    EXPECT_FALSE(comandos(kComando).at(0).contains("custo_cotacao_venda_tipo_frete"));

    session.server.clearRecords();
    escolher(w->dblkpCotacao_Tipo_Frete, "Sem custo");
    click(w->Button1);
    EXPECT_FALSE(comandos(kComando).at(0).contains("custo_cotacao_venda_tipo_frete")) << "a freight type without cost";

    // Each click is checked on its own, so the earlier request has to go before the next one is
    // looked up by position.
    session.server.clearRecords();
    escolher(w->dblkpCotacao_Tipo_Frete, "CIF Grande BH");
    EXPECT_EQ(w->edtCusto_Frete->text(), "35,00");
    replaceText(w.get(), "edtLargura", QStringLiteral("1000"));
    click(w->Button1);
    // Unlike at(0), value(0) gives an empty string when nothing was sent, so the checks below fail
    // in the ordinary way instead of aborting the run.
    const QString enviado = comandos(kComando).value(0);
    EXPECT_TRUE(enviado.contains("<largura>1000</largura>"));
    // The freight cost is added at the very end of the request, after the payment condition, and
    // only when the chosen type has one.
    EXPECT_TRUE(enviado.endsWith("<id_condicao_pagamento>4</id_condicao_pagamento><custo_cotacao_venda_tipo_frete>35"
                                 "</custo_cotacao_venda_tipo_frete></retornar_calculo_item_vd_cotacao>"))
        << enviado.toStdString();
    // A typed width serves only the calculation; the width handed over with the item stays at
    // 1200.
    EXPECT_EQ(w->Largura, vx::Decimal(1200));
}

TEST_F(VisualizaCalculo, RespostaVazia_ResultadosComoEstavam_CustoZeroSemMargem)
{
    // With a unit cost of 0 no margin can be worked out from the price of 5.6, and without a
    // margin there is no band to look up, so both results stay blank.
    session.server.reply(QStringLiteral("SVD"), kComando, respostaCalculo({{"valor_custo_unitario", "0"}}));
    auto w = abrir(527, "5.6");
    EXPECT_EQ(mostrado(*w, "lucratividade"), "");
    EXPECT_EQ(mostrado(*w, "percentual_de_comissao"), "");
    // Replaces the stored reply for the second request. With nothing to copy, the base price of
    // 4,20 from the first reply must remain on screen.
    session.server.reply(QStringLiteral("SVD"), kComando, QString());
    click(w->Button1);
    EXPECT_EQ(mostrado(*w, "preco_base_de_venda"), "4,20");
    // Any margin over a cost of 0 is still 0, so even the last row shows 0,00.
    EXPECT_EQ(w->Grades.sgSensibilidade->rowTexts(19), QStringList({"19", "0,00"}));
}
