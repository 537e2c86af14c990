// A day of the purchasing area on the demo database, through its windows as their users work
// them: the demo user requisitions cutting discs for the cutting line, Ana Souza (his superior)
// approves the requisition, Carla Dias (the non-productive purchasing officer) takes it to a
// quotation priced by a supplier, Ana approves the quotation and the purchase order is
// generated from it, Carla finalises the order and Ana approves it. Nothing is written behind
// the windows' backs; the server's rows are read to check what each step left.

#include "client/purchasing/UfrmCO_Cotacao.h"
#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/purchasing/UfrmCO_Requisicao.h"
#include "client/purchasing/UfrmCO_Requisicao_Item.h"
#include "client/shell/tests/Dia_de_Trabalho.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

class Dia_de_Trabalho_Compras : public Dia_de_Trabalho {
protected:
    // Nine in the morning.
    Dia_de_Trabalho_Compras() : Dia_de_Trabalho(QTime(9, 0)) {}

    // The demo user's requisition of twenty cutting discs for the cutting line, its item entered
    // in the item window, finalised for his superior's approval; its number.
    qint64 Requisitar();
    // The approval of the requisition by the approver now logged in, its notice to the officer.
    void Aprovar_Requisicao(qint64 numero);
    // The officer's quotation of the approved requisition's item, priced by Ferragens Delta and
    // finalised for her superior's approval; its number.
    qint64 Cotar(qint64 requisicao);
    // The approval of the quotation for its supplier, and the purchase order it generates; the
    // order's number.
    qint64 Aprovar_Cotacao(qint64 cotacao);
    // The purchase order's finalisation by its buyer.
    void Finalizar_Pedido(qint64 pedido);
    // The purchase order's approval by its approver, its notice to the buyer.
    void Aprovar_Pedido(qint64 pedido);

    const QDate prazo = QDate::currentDate().addDays(15);
};

qint64 Dia_de_Trabalho_Compras::Requisitar()
{
    TfrmCO_Requisicao requisicao(&session.main());
    showWindow(&requisicao);
    click(&requisicao, "btnIncluir");
    EXPECT_EQ(requisicao.edtResponsavel_Aprovacao->text(), QStringLiteral("Ana Souza"));
    typeText(&requisicao, "dbeObservacao_Geral", QStringLiteral("Discos de corte para a linha de corte"));
    click(&requisicao, "btnconfirmar");
    messages.verify();
    const qint64 numero = requisicao.cdsCO_Requisicao.fieldByName(QStringLiteral("ID_Requisicao"))->asInteger();
    EXPECT_GT(numero, 0);

    modals.expect<TfrmCO_Requisicao_Item>("TfrmCO_Requisicao_Item", [&](TfrmCO_Requisicao_Item &item) {
        activate(&item);
        click(&item, "btnIncluir");
        modals.expect("frmCE_Procura_Produto", [](QWidget &j) {
            activate(&j);
            typeText(&j, "edtDescricao_Produto", QStringLiteral("DISCO"));
            click(&j, "btnFiltrar");
            chooseText(find<QAbstractItemView>(&j, "gridSelecao_Produtos"), QStringLiteral("DISCO DE CORTE 7 POLEGADAS"));
        });
        click(&item, "btnProcura_Produto");
        modals.expect("frmPG_Procura_Centro_Custo",
                      [](QWidget &j) { chooseText(find<QAbstractItemView>(&j, "TreeCentro_Custo"), QStringLiteral("CORTE")); });
        click(&item, "btnProcura_Centro_Custo");
        modals.verify();
        typeText(&item, "edtQuantidade_Necessaria", QStringLiteral("20"));
        replaceText(&item, "edtPrazo_Requisicao", prazo.toString(QStringLiteral("dd/MM/yyyy")));
        typeText(&item, "edtObservacao", QStringLiteral("Tesoura da linha 1"));
        click(&item, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(item.Editando());
    });
    doubleClick(requisicao.dbgRequisicao_Item, QModelIndex());
    modals.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Produto || ' ' || ID_Centro_Custo || ' ' || Quantidade_Necessaria FROM CO_Requisicao_Item"
                                      " WHERE ID_Requisicao = %1")
                           .arg(numero)),
              QStringLiteral("9 201 20"));

    // The list is read again when the item window closes: the user picks his requisition.
    Escolher(requisicao, numero);
    messages.expect(Confirmation, QStringLiteral("Confirma a Finalização da Requisição ?"), Answer::Yes);
    click(&requisicao, "btnFinalizar");
    messages.verify();
    return numero;
}

void Dia_de_Trabalho_Compras::Aprovar_Requisicao(qint64 numero)
{
    TfrmCO_Requisicao requisicao(&session.main());
    showWindow(&requisicao);
    Escolher(requisicao, numero);
    messages.expect(Confirmation, QStringLiteral("Confirma a Aprovação da Requisição ?"), Answer::Yes);
    Enviar_Aviso(QStringLiteral("Requisição Nº %1").arg(numero));
    click(&requisicao, "btnAprova_Requisicao");
    messages.verify();
    modals.verify();
}

qint64 Dia_de_Trabalho_Compras::Cotar(qint64 requisicao)
{
    TfrmCO_Cotacao cotacao(&session.main());
    showWindow(&cotacao);
    click(&cotacao, "btnIncluir");
    EXPECT_EQ(cotacao.edtResp_Aprovacao->text(), QStringLiteral("Ana Souza"));
    typeText(&cotacao, "dbedtDescricao_Geral", QStringLiteral("Discos de corte"));
    click(&cotacao, "btnconfirmar");
    messages.verify();
    const qint64 numero = cotacao.cdsCO_Cotacao.fieldByName(QStringLiteral("ID_Cotacao"))->asInteger();
    EXPECT_GT(numero, 0);

    // The requisition's pending item becomes the quotation's item.
    modals.expect("frmPosicao_Requisicoes_Pendentes", [&](QWidget &j) {
        activate(&j);
        auto *pendentes = find<QAbstractItemView>(&j, "dbgRequisicoes_Pendentes");
        doubleClick(pendentes, selectTextInAnyColumn(pendentes, QString::number(requisicao)));
        reject(j);
    });
    find<QAction>(&cotacao, "menuInserir_Item_Requisicao")->trigger();
    modals.verify();
    messages.verify();

    // Ferragens Delta prices it.
    modals.expect("frmCO_Cotacao_Item_Fornecedor", [&](QWidget &j) {
        activate(&j);
        modals.expect("TfrmProcura_Terceiro_Grid", [&](QWidget &p) {
            activate(&p);
            typeText(&p, "edtNome_Fantasia", QStringLiteral("Ferragens Delta"));
            click(&p, "btnFiltrar");
            modals.expect("frmConfirmacao_CNPJ_CPF_Terceiro", [](QWidget &c) {
                typeText(&c, "edtCNPJ_CPF", QStringLiteral("58270314000194"));
                click(&c, "btnConfirmar");
            });
            chooseText(find<QAbstractItemView>(&p, "DBGTerceiros"), QStringLiteral("Ferragens Delta"));
        });
        click(&j, "btnProcura_Fornecedor");
        click(&j, "btnIncluir");
    });
    click(&cotacao, "btnNovo_Fornecedor");
    modals.verify();
    messages.verify();
    modals.expect("frmCO_Cotacao_Item_Terceiro", [&](QWidget &j) {
        activate(&j);
        click(&j, "btnAlterar");
        replaceText(&j, "dbdeData_Cotacao", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        typeText(&j, "dbedtPreco_Unitario_Cotacao", QStringLiteral("18,5"));
        modals.expect("frmProcura_Condicao_Pagamento",
                      [](QWidget &p) {
                          activate(&p);
                          chooseText(find<QAbstractItemView>(&p, "TreeCond_Pagto"), QStringLiteral("30 DIAS"));
                      });
        click(&j, "btnProcura_Cond_Pagto");
        replaceText(&j, "dbdePrazo_de_Entrega", prazo.addDays(-3).toString(QStringLiteral("dd/MM/yyyy")));
        click(&j, "btnconfirmar");
        messages.verify();
    });
    click(&cotacao, "btnEditar_Cotacao");
    modals.verify();
    messages.verify();

    messages.expect(Confirmation, QStringLiteral("Confirma a finalização da Cotação?"), Answer::Yes);
    click(&cotacao, "btnFinalizar");
    messages.verify();
    return numero;
}

qint64 Dia_de_Trabalho_Compras::Aprovar_Cotacao(qint64 numero)
{
    TfrmCO_Cotacao cotacao(&session.main());
    showWindow(&cotacao);
    Escolher(cotacao, numero);
    messages.expect(Confirmation, QStringLiteral("Deseja realmente aprovar todos os itens da cotação de Ferragens Delta ?"), Answer::Yes);
    click(&cotacao, "btnAprova_Cotacao");
    messages.verify();
    messages.expect(Confirmation, QStringLiteral("Confirma a geração do Pedido de Compra?"), Answer::Yes)
        .expect(Information, QStringLiteral("Geração concluída com sucesso!"));
    click(&cotacao, "btnGerar_Pedido_Compra");
    messages.verify();
    return servidor(QStringLiteral("SELECT Max(ID_Pedido_Compra) FROM CO_Pedido_Item WHERE ID_Cotacao = %1").arg(numero)).toLongLong();
}

void Dia_de_Trabalho_Compras::Finalizar_Pedido(qint64 numero)
{
    TfrmCO_Pedido pedido(&session.main());
    showWindow(&pedido);
    Escolher(pedido, numero);
    messages.expect(Confirmation, QStringLiteral("Confirma finalização do pedido?"), Answer::Yes);
    click(&pedido, "btnFinalizar");
    messages.verify();
}

void Dia_de_Trabalho_Compras::Aprovar_Pedido(qint64 numero)
{
    TfrmCO_Pedido pedido(&session.main());
    showWindow(&pedido);
    Escolher(pedido, numero);
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação do pedido ?"), Answer::Yes);
    Enviar_Aviso(QStringLiteral("Aprovação Pedido Nº %1").arg(numero));
    click(&pedido, "btnAprova_Pedido");
    messages.verify();
    modals.verify();
}

} // namespace

TEST_F(Dia_de_Trabalho_Compras, DaRequisicaoAoPedidoAprovado)
{
    const qint64 requisicao = Requisitar();
    ASSERT_GT(requisicao, 0);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = %1").arg(requisicao)),
              QStringLiteral("2"));

    // Approved by Ana Souza.
    session.logInAs(QStringLiteral("ana.souza"));
    Aprovar_Requisicao(requisicao);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = %1").arg(requisicao)),
              QStringLiteral("3"));

    // Quoted by Carla Dias.
    session.logInAs(QStringLiteral("carla.dias"));
    const qint64 cotacao = Cotar(requisicao);
    ASSERT_GT(cotacao, 0);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = %1").arg(cotacao)), QStringLiteral("2"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Produto || ' ' || Quantidade_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = %1")
                           .arg(cotacao)),
              QStringLiteral("9 20"));

    // Approved by Ana Souza, who generates its purchase order.
    session.logInAs(QStringLiteral("ana.souza"));
    const qint64 pedido = Aprovar_Cotacao(cotacao);
    ASSERT_GT(pedido, 0);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = %1").arg(cotacao)), QStringLiteral("4"));

    // Finalised by Carla Dias, its buyer, and approved by Ana Souza.
    session.logInAs(QStringLiteral("carla.dias"));
    Finalizar_Pedido(pedido);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = %1").arg(pedido)),
              QStringLiteral("2"));
    session.logInAs(QStringLiteral("ana.souza"));
    Aprovar_Pedido(pedido);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Pedido_Compra || ' ' || ID_Terceiro || ' ' || Valor_Total_Pedido_Compra FROM CO_Pedido"
                                      " WHERE ID_Pedido_Compra = %1")
                           .arg(pedido)),
              QStringLiteral("3 17600 370.00"));
    // Its one item: the requisition's discs for the cutting line, at the quoted price.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Produto || ' ' || Quantidade_Pedido || ' ' || Preco_Pedido || ' ' || ID_Centro_Custo"
                                      " || ' ' || ID_Cotacao FROM CO_Pedido_Item WHERE ID_Pedido_Compra = %1")
                           .arg(pedido)),
              QStringLiteral("9 20 18.5 201 %1").arg(cotacao));
}
