// Payment conditions: the register with its flag boxes, reload and one-step delete, the
// instalments window with its numbering and percentage check, and the picker.

#include "client/registers/UfrmPG_Condicao_Pagamento.h"
#include "client/registers/UfrmPG_Condicao_Pagamento_Item.h"
#include "client/registers/UfrmProcura_Condicao_Pagamento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTreeWidget>

using namespace vx::test;

namespace {

// Condition 3 splits 100 percent in three (33.33 + 33.33 + 33.34), 4 may not be used for sales and
// has no instalments, 5 is not available, and 6 belongs to company 2. The tests compare whole
// lists and strings built from these rows, so a row added here changes what several of them
// expect.
const QString kCondicoesFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES (1, 'Matriz', 'S'), (2, 'Filial', 'S');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Descricao_Cond_Pagto,
  Cond_Pagto_Disponivel, Data_Pre_Fixada, Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda, Informar_Depto_Financeiro) VALUES
  (1, 1, 'À VISTA', 'Pagamento à vista', 'S', 'N', 'S', 'S', 'N'),
  (3, 1, '30/60/90 DIAS', 'Três parcelas', 'S', 'N', 'S', 'S', 'S'),
  (4, 1, 'SÓ COMPRAS', 'Compras em 45 dias', 'S', 'N', 'S', 'N', 'N'),
  (5, 1, 'INATIVA', 'Fora de uso', 'N', 'N', 'S', 'S', 'N'),
  (6, 2, 'DA FILIAL', 'Condição da filial', 'S', 'N', 'S', 'S', 'N');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, ID_Empresa, Qtde_Dias_Pagamento,
  Percentual_Pagamento) VALUES
  (1, 1, 1, 0, 100.00), (3, 1, 1, 30, 33.33), (3, 2, 1, 60, 33.33), (3, 3, 1, 90, 33.34), (6, 1, 2, 10, 100.00);
)");

class CondicaoPagamento : public RegistroTeste {
protected:
    // Only the right to the register is granted here. Right 96, which opens the sales box, is left
    // out so that a test has to ask for it.
    CondicaoPagamento() : RegistroTeste(kCondicoesFixture) { session.server.grant({"PG_Cadastro_Condicoes_Pagamento"}); }

    // Reads the instalments from the server table, not from the window's dataset, so a comparison
    // shows what was really saved. Each row becomes number:days:percentage, ordered by number, and
    // rows are joined with a space: condition 1 gives one item and a condition without instalments
    // gives an empty string.
    QString itens(int condicao)
    {
        QStringList out;
        for (const auto &row : session.server.query(QStringLiteral("SELECT ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento, "
                                                                   "Percentual_Pagamento FROM PG_Condicao_Pagamento_Item WHERE "
                                                                   "ID_Condicao_Pagamento = %1 ORDER BY 1").arg(condicao)).rows)
            out << QStringLiteral("%1:%2:%3").arg(row[0].toString(), row[1].toString(), row[2].toString());
        return out.join(QLatin1Char(' '));
    }

    // The flag boxes are named after their field with the prefix dbcb, so a test can go from a
    // column name straight to its box.
    vx::DBComboBox *caixa(QWidget &w, const QString &campo) { return find<vx::DBComboBox>(&w, QStringLiteral("dbcb") + campo); }
};

// ---------------------------------------------------------------- instalments window

// Types one instalment and confirms it.
void incluirParcela(TfrmPG_Condicao_Pagamento_Item &w, const QString &dias, const QString &percentual)
{
    // Nothing is checked in this helper, not even that the save worked, so the same steps serve
    // for instalments that are accepted and for one that is refused. The caller registers an
    // expected message beforehand and compares the table afterwards. Percentages are typed with a
    // decimal comma.
    activate(&w);
    click(&w, "btnIncluir");
    typeText(&w, "dbedtQtde_Dias_Pagamento", dias);
    leave(find<QWidget>(&w, "dbedtQtde_Dias_Pagamento"));
    typeText(&w, "dbcalcPercentual_Pagamento", percentual);
    click(&w, "btnconfirmar");
}

TEST_F(CondicaoPagamento, Parcelas_TresDe3333Aceitas_QuartaDe002Recusada)
{
    // A condition without instalments is needed, so that the percentages typed below are the whole
    // sum.
    session.server.exec(QStringLiteral("INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) "
                                       "VALUES (7, 1, 'NOVA');"));
    TfrmPG_Condicao_Pagamento_Item w(&session.main());
    // The condition has to be set before the window is shown, as every opener in these tests does.
    w.ID_Condicao_Pagamento = 7;
    showWindow(&w);
    // The running sums are 33.33, 66.66 and 99.99. A sum below 100 is accepted, so a condition can
    // be entered one instalment at a time.
    for (const char *dias : {"30", "60", "90"})
        incluirParcela(w, dias, "33,33");
    EXPECT_EQ(itens(7), "1:30:33.33 2:60:33.33 3:90:33.33") << "99,99 does not exceed 100";

    // 99.99 + 0.02 = 100.01, which passes 100. The message has to be expected before the click
    // that raises it.
    messages.expect(Information, "Soma das Porcentagens deve ser 100!");
    incluirParcela(w, "120", "0,02");
    EXPECT_TRUE(w.Editando()) << "the instalment stays in editing";
    EXPECT_EQ(itens(7), "1:30:33.33 2:60:33.33 3:90:33.33");

    // Lowering one instalment compares the others' sum plus the new value: accepted.
    replaceText(&w, "dbcalcPercentual_Pagamento", "0,01");
    // 99.99 + 0.01 = 100.00, so the limit itself is allowed.
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.Editando());
    // The refused attempt wrote nothing and used up no number: the instalment is saved as 4, right
    // after 3.
    EXPECT_EQ(itens(7), "1:30:33.33 2:60:33.33 3:90:33.33 4:120:0.01");
}

TEST_F(CondicaoPagamento, Parcelas_PrimeiraGanha1_DepoisDeExcluirA2DeTresANovaGanha4)
{
    TfrmPG_Condicao_Pagamento_Item w(&session.main());
    // The condition goes in by property name instead of through the member. The three rows read
    // below show that the window takes it from there as well.
    w.setProperty("ID_Condicao_Pagamento", 3); // as an opener through the registry gives it
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento_Item, "ID_Condicao_Pagamento_Item"), QStringList({"1", "2", "3"}));

    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    // Delete acts on the current record, so instalment 2 has to be made current first.
    w.cdsPG_Condicao_Pagamento_Item.locate(QStringLiteral("ID_Condicao_Pagamento_Item"), vx::Value(qint64(2)));
    click(&w, "btnExcluir");
    // The remaining instalments keep their numbers; the gap at 2 is not closed.
    EXPECT_EQ(itens(3), "1:30:33.33 3:90:33.34");

    // The new number is the highest plus one, 3 + 1 = 4. Counting rows would give 2 + 1 = 3 and
    // collide with the instalment still there. The sum is 33.33 + 33.34 + 33.33 = 100.00, so the
    // percentage check lets it through.
    incluirParcela(w, "120", "33,33");
    EXPECT_EQ(itens(3), "1:30:33.33 3:90:33.34 4:120:33.33");

    w.hide();
    session.server.exec(QStringLiteral("INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) "
                                       "VALUES (8, 1, 'VAZIA');"));
    TfrmPG_Condicao_Pagamento_Item vazia(&session.main());
    vazia.ID_Condicao_Pagamento = 8;
    showWindow(&vazia);
    // With no rows there is no highest number to build on, and the numbering starts at 1. A single
    // instalment may take the full 100.
    incluirParcela(vazia, "15", "100");
    EXPECT_EQ(itens(8), "1:15:100");
}

// ---------------------------------------------------------------- register

TEST_F(CondicaoPagamento, Registro_ListaAsDaEmpresaECarregaAsParcelasDeCada)
{
    TfrmPG_Condicao_Pagamento w(&session.main());
    showWindow(&w);
    // The unavailable condition 5 is listed, since the register must be able to edit it. Condition
    // 6 is missing because it belongs to the other company.
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento, "ID_Condicao_Pagamento"), QStringList({"1", "3", "4", "5"}));
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento_Item, "Percentual_Pagamento"), QStringList({"100"}));
    // Moving to another condition is enough to reload its instalments; the test makes no other
    // call between the move and the check.
    w.cdsPG_Condicao_Pagamento.locate(QStringLiteral("ID_Condicao_Pagamento"), vx::Value(qint64(3)));
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento_Item, "Qtde_Dias_Pagamento"), QStringList({"30", "60", "90"}));
    for (const char *campo : {"Cond_Pagto_Disponivel", "Disponivel_para_Op_de_Compra", "Disponivel_para_Op_de_Venda",
                              "Informar_Depto_Financeiro"})
        EXPECT_FALSE(caixa(w, campo)->isEnabled()) << campo << " while browsing";
}

TEST_F(CondicaoPagamento, Registro_SemComportamento96_CaixaDeVendasFicaDesabilitada)
{
    TfrmPG_Condicao_Pagamento w(&session.main());
    showWindow(&w);
    click(&w, "btnIncluir");
    EXPECT_TRUE(caixa(w, "Cond_Pagto_Disponivel")->isEnabled());
    EXPECT_TRUE(caixa(w, "Disponivel_para_Op_de_Compra")->isEnabled());
    EXPECT_FALSE(caixa(w, "Disponivel_para_Op_de_Venda")->isEnabled());
    EXPECT_FALSE(caixa(w, "Informar_Depto_Financeiro")->isEnabled());
    // The insertion has to be left before moving to another record for the second half of the
    // test.
    click(&w, "btnCancelar");

    // Condition 3 has both sales and finance on S, so the boxes found disabled below are held by
    // the missing right and not by the record's values.
    w.cdsPG_Condicao_Pagamento.locate(QStringLiteral("ID_Condicao_Pagamento"), vx::Value(qint64(3)));
    click(&w, "btnAlterar");
    EXPECT_FALSE(caixa(w, "Disponivel_para_Op_de_Venda")->isEnabled());
    EXPECT_FALSE(caixa(w, "Informar_Depto_Financeiro")->isEnabled()) << "the finance box follows the sales right";
}

TEST_F(CondicaoPagamento, Registro_VendasEmNao_ZeraEDesabilitaOFinanceiro_AlteracaoFicaNaMesma)
{
    // Right 96 is given before the window is created, so the window has it from the start.
    session.server.grant({}, {96});
    TfrmPG_Condicao_Pagamento w(&session.main());
    showWindow(&w);
    w.cdsPG_Condicao_Pagamento.locate(QStringLiteral("ID_Condicao_Pagamento"), vx::Value(qint64(3)));
    click(&w, "btnAlterar");
    EXPECT_TRUE(caixa(w, "Disponivel_para_Op_de_Venda")->isEnabled());
    EXPECT_TRUE(caixa(w, "Informar_Depto_Financeiro")->isEnabled()) << "sales on \"Sim\" while editing";

    // Choosing no for sales does two things at once: the finance field is set to N and its box is
    // closed, so a condition not meant for sales cannot keep the finance flag.
    escolher(caixa(w, "Disponivel_para_Op_de_Venda"), "Não");
    EXPECT_EQ(w.cdsPG_Condicao_Pagamento.fieldByName("Informar_Depto_Financeiro")->asString(), "N");
    EXPECT_FALSE(caixa(w, "Informar_Depto_Financeiro")->isEnabled());
    escolher(caixa(w, "Disponivel_para_Op_de_Venda"), "Sim");
    EXPECT_TRUE(caixa(w, "Informar_Depto_Financeiro")->isEnabled());
    // Sales is put back on no before saving, so both flags should reach the table as N.
    escolher(caixa(w, "Disponivel_para_Op_de_Venda"), "Não");
    click(&w, "btnconfirmar");

    // The two flags are joined into one text, sales first and finance second.
    EXPECT_EQ(servidor("SELECT Disponivel_para_Op_de_Venda || Informar_Depto_Financeiro FROM PG_Condicao_Pagamento "
                       "WHERE ID_Condicao_Pagamento = 3"), "NN");
    EXPECT_EQ(w.cdsPG_Condicao_Pagamento.fieldByName("ID_Condicao_Pagamento")->asInteger(), 3) << "a saved change stays current";
    // The instalments still belong to condition 3 after the save, not to the first condition of
    // the list.
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento_Item, "Qtde_Dias_Pagamento"), QStringList({"30", "60", "90"}));
    EXPECT_FALSE(caixa(w, "Disponivel_para_Op_de_Venda")->isEnabled());
}

TEST_F(CondicaoPagamento, Registro_NovaCondicao_ValoresIniciais_SalvaEFicaComoUltima)
{
    TfrmPG_Condicao_Pagamento w(&session.main());
    showWindow(&w);
    // Only the two descriptions are typed, so every other column checked below comes from the
    // initial values of the insertion.
    click(&w, "btnIncluir");
    typeText(&w, "dbedtDescricao_Resu_Cond_Pagto", "28 DDL");
    typeText(&w, "dbedtDescricao_Cond_Pagto", "Vinte e oito dias");
    click(&w, "btnconfirmar");

    // Read in the order of the query: company 1, available S, sales N, purchases S, fixed date N,
    // finance N.
    EXPECT_EQ(servidor("SELECT ID_Empresa || Cond_Pagto_Disponivel || Disponivel_para_Op_de_Venda || Disponivel_para_Op_de_Compra"
                       " || Data_Pre_Fixada || Informar_Depto_Financeiro FROM PG_Condicao_Pagamento WHERE Descricao_Resu_Cond_Pagto = '28 DDL'"),
              "1SNSNN");
    EXPECT_EQ(w.cdsPG_Condicao_Pagamento.fieldByName("Descricao_Resu_Cond_Pagto")->asString(), "28 DDL");
    // Being last is accepted in either form, with the dataset at its end or with the record number
    // equal to the count.
    EXPECT_TRUE(w.cdsPG_Condicao_Pagamento.eof() || w.cdsPG_Condicao_Pagamento.recNo() == w.cdsPG_Condicao_Pagamento.recordCount())
        << "the new condition is the last record";
    // A new condition must not go on showing the instalments of the one that was current before
    // it.
    EXPECT_TRUE(w.cdsPG_Condicao_Pagamento_Item.isEmpty());
}

TEST_F(CondicaoPagamento, Registro_DuploCliqueNasParcelas_AbreAJanelaSoForaDaEdicao)
{
    TfrmPG_Condicao_Pagamento w(&session.main());
    showWindow(&w);
    // Condition 4 has no instalments, so the row found at the end can only come from the
    // instalments window.
    w.cdsPG_Condicao_Pagamento.locate(QStringLiteral("ID_Condicao_Pagamento"), vx::Value(qint64(4)));
    click(&w, "btnAlterar");
    w.grdItensDblClick(); // no window while editing: an unexpected one would fail the test
    click(&w, "btnCancelar");

    Modals modals;
    modals.expect<TfrmPG_Condicao_Pagamento_Item>("frmPG_Condicao_Pagamento_Item", [](TfrmPG_Condicao_Pagamento_Item &i) {
        // The register hands over the condition that is current in its own list.
        EXPECT_EQ(i.ID_Condicao_Pagamento, 4);
        incluirParcela(i, "45", "100");
    });
    // An invalid index stands for a double click where there is no row. The window must open from
    // there too, or the first instalment could not be entered this way.
    doubleClick(w.grdItens, QModelIndex()); // the empty grid of a condition without instalments
    EXPECT_EQ(coluna(w.cdsPG_Condicao_Pagamento_Item, "Qtde_Dias_Pagamento"), QStringList({"45"})) << "reloaded";
}

// One way the deletion can end: what is answered, whether the server has a reason to refuse, and
// what must be left of condition 3. The expected count is text because it is compared with a value
// read from the server, and the instalments use the number:days:percentage form.
struct ExclusaoCaso {
    const char *nome;
    Answer resposta;
    bool recusada; // a sales order carries the condition
    const char *condicoes;
    const char *parcelas;
};

TEST_F(CondicaoPagamento, Excluir_UmaPergunta_CondicaoEParcelasJuntasOuNenhuma)
{
    // Refusing at the question and being refused by the server must leave the same data: the
    // condition with all three instalments. Only the last case removes anything, and then it
    // removes both.
    const ExclusaoCaso casos[] = {
        {"Não", Answer::No, false, "1", "1:30:33.33 2:60:33.33 3:90:33.34"},
        {"recusa do servidor", Answer::Yes, true, "1", "1:30:33.33 2:60:33.33 3:90:33.34"},
        {"Sim", Answer::Yes, false, "0", ""},
    };
    for (const ExclusaoCaso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets its own session and data, because a deletion would otherwise carry over
        // to the next one. The fixture's helpers read the shared session, so the queries below are
        // written out against this one.
        ClientSession s(kCondicoesFixture);
        s.server.grant({"PG_Cadastro_Condicoes_Pagamento"});
        if (caso.recusada)
            s.server.exec(QStringLiteral("INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Condicao_Pagamento) VALUES (1, 1, 3);"));
        Messages m;
        // The question quotes the long description, not the short one shown as 30/60/90 DIAS.
        m.expect(Confirmation, "Deseja realmente excluir a Condição de Pagamento Três parcelas?", caso.resposta);
        TfrmPG_Condicao_Pagamento w(&s.main());
        showWindow(&w);
        w.cdsPG_Condicao_Pagamento.locate(QStringLiteral("ID_Condicao_Pagamento"), vx::Value(qint64(3)));
        // A refusal brings two messages after the question: first the reason with the code and the
        // place of use, then the general one.
        if (caso.recusada)
            m.expect(Information, "O código 3 está sendo utilizado em Pedidos de Venda e não pode ser excluído.")
                .expect(Information, "Impossível efetuar exclusão de registro!");
        click(&w, "btnExcluir");
        m.verify();
        EXPECT_EQ(s.server.value("SELECT COUNT(*) FROM PG_Condicao_Pagamento WHERE ID_Condicao_Pagamento = 3"), caso.condicoes);
        QStringList parcelas;
        for (const auto &row : s.server.query("SELECT ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento, Percentual_Pagamento "
                                              "FROM PG_Condicao_Pagamento_Item WHERE ID_Condicao_Pagamento = 3 ORDER BY 1").rows)
            parcelas << QStringLiteral("%1:%2:%3").arg(row[0].toString(), row[1].toString(), row[2].toString());
        EXPECT_EQ(parcelas.join(' '), caso.parcelas);
        // Condition 1 has one instalment in the fixture, so a delete that forgot to filter by
        // condition would show here as 0.
        EXPECT_EQ(s.server.value("SELECT COUNT(*) FROM PG_Condicao_Pagamento_Item WHERE ID_Condicao_Pagamento = 1"), "1")
            << "other conditions keep theirs";
    }
}

// ---------------------------------------------------------------- picker

TEST_F(CondicaoPagamento, Procura_DeVenda_EnviaOComandoEDevolveAEscolhida)
{
    Modals modals;
    // The steps are registered first and run while the picker is open, since the call that opens
    // it returns only after it closes.
    modals.expect<TfrmProcura_Condicao_Pagamento>("TfrmProcura_Condicao_Pagamento", [](TfrmProcura_Condicao_Pagamento &p) {
        QStringList textos;
        for (int i = 0; i < p.TreeCond_Pagto->topLevelItemCount(); ++i)
            textos << p.TreeCond_Pagto->topLevelItem(i)->text(0);
        // Conditions 4, 5 and 6 drop out: not for sales, not available, other company. The order
        // is not that of the codes, as condition 3 comes before 1.
        EXPECT_EQ(textos, QStringList({"30/60/90 DIAS", "À VISTA"}));
        selectText(p.TreeCond_Pagto, "30/60/90 DIAS");
        doubleClickCurrent(p.TreeCond_Pagto);
    });
    // Starting from -1 tells a callback that never ran from a picker that returned 0.
    int escolhida = -1;
    QString descricao;
    // The first callback sets the kind of operation before the picker is used, and the second
    // reads the choice afterwards. Both see a plain QWidget, so values pass by property name and
    // the caller needs no knowledge of the class.
    vx::WindowRegistry::instance().open(
        "TfrmProcura_Condicao_Pagamento", &session.main(), [](QWidget &p) { p.setProperty("Operacao_de_Venda", true); },
        [&](QWidget &p) {
            escolhida = p.property("Condicao_Selecionada").toInt();
            descricao = p.property("Descricao_Resu_Cond_Pagto").toString();
        });
    EXPECT_EQ(escolhida, 3);
    EXPECT_EQ(descricao, "30/60/90 DIAS");
    // Only the operation that was set appears in the command; there is no tag for purchases.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_venda>S</operacao_de_venda></retornar_condicao_pagamento>"));
}

TEST_F(CondicaoPagamento, Procura_DeCompra_ListaAsDeCompra)
{
    TfrmProcura_Condicao_Pagamento p(&session.main());
    p.Operacao_de_Compra = true;
    showWindow(&p);
    activate(&p);
    QStringList textos;
    for (int i = 0; i < p.TreeCond_Pagto->topLevelItemCount(); ++i)
        textos << p.TreeCond_Pagto->topLevelItem(i)->text(0);
    // Condition 4 joins the list because it is open to purchases. Condition 5 is also marked for
    // purchases but stays out as unavailable.
    EXPECT_EQ(textos, QStringList({"30/60/90 DIAS", "À VISTA", "SÓ COMPRAS"}));
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_compra>S</operacao_de_compra></retornar_condicao_pagamento>"));
}

TEST_F(CondicaoPagamento, Procura_RespostaEmBranco_ArvoreVaziaE0_SemSelecaoAvisaSemDuplicar)
{
    // A reply made only of spaces must count as no conditions, not as a failure: no message is
    // expected here.
    session.server.reply("Geral", "retornar_condicao_pagamento", "   ");
    TfrmProcura_Condicao_Pagamento vazia(&session.main());
    showWindow(&vazia);
    activate(&vazia);
    EXPECT_EQ(vazia.TreeCond_Pagto->topLevelItemCount(), 0);
    vazia.reject();
    // Leaving without a choice gives 0, and the property must agree with the member, since openers
    // through the registry read the property.
    EXPECT_EQ(vazia.Condicao_Selecionada, 0);
    EXPECT_EQ(vazia.property("Condicao_Selecionada").toInt(), 0);

    // Code 3 carries a different description here than in the fixture, so finding 30 DIAS shows
    // that the tree is filled from this reply.
    session.server.reply("Geral", "retornar_condicao_pagamento",
                         "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>1</id_condicao_pagamento>"
                         "<descricao_resu_cond_pagto>À VISTA</descricao_resu_cond_pagto></condicao_pagamento>"
                         "<condicao_pagamento><id_condicao_pagamento>3</id_condicao_pagamento>"
                         "<descricao_resu_cond_pagto>30 DIAS</descricao_resu_cond_pagto></condicao_pagamento>"
                         "</retornar_condicao_pagamento>");
    Modals modals;
    modals.expect<TfrmProcura_Condicao_Pagamento>("TfrmProcura_Condicao_Pagamento", [&](TfrmProcura_Condicao_Pagamento &p) {
        EXPECT_EQ(p.TreeCond_Pagto->topLevelItemCount(), 2);
        messages.expect(Information, "Favor selecionar uma condição de pagamento");
        // Both the selection and the current item are cleared, because a tree can keep a current
        // item with nothing selected.
        p.TreeCond_Pagto->clearSelection();
        p.TreeCond_Pagto->setCurrentItem(nullptr);
        doubleClick(p.TreeCond_Pagto, QModelIndex());
        EXPECT_TRUE(p.isVisible()) << "the picker stays";
        // Activates the picker again, as happens when a message box closes and gives the focus
        // back. The list must still hold 2 items, not 4.
        activate(&p);
        EXPECT_EQ(p.TreeCond_Pagto->topLevelItemCount(), 2) << "closing the message does not duplicate the list";
        selectText(p.TreeCond_Pagto, "30 DIAS");
        doubleClickCurrent(p.TreeCond_Pagto);
    });
    TfrmProcura_Condicao_Pagamento p(&session.main());
    vx::showModal(p);
    // The picker is a local object that outlives its modal run, so the choice can be read straight
    // from its members.
    EXPECT_EQ(p.Condicao_Selecionada, 3);
    EXPECT_EQ(p.Descricao_Resu_Cond_Pagto, "30 DIAS");
}

TEST_F(CondicaoPagamento, Janelas_RegistradasEMenuAbreORegistro)
{
    // Windows are opened by these names as text, so a missing registration would not show up when
    // compiling.
    for (const char *nome : {"TfrmPG_Condicao_Pagamento", "TfrmPG_Condicao_Pagamento_Item", "TfrmProcura_Condicao_Pagamento",
                             "TfrmCadastro_de_Vencimentos"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(nome)) << nome;
    Modals modals;
    modals.expect<TfrmPG_Condicao_Pagamento>("TfrmPG_Condicao_Pagamento", [](TfrmPG_Condicao_Pagamento &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Condições de Pagamento");
    });
    vx::WindowRegistry::instance().open("TfrmPG_Condicao_Pagamento", &session.main());
}

} // namespace
