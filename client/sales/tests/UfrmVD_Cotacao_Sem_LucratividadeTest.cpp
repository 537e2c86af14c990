// Quotations without profitability: the list by contact or quotation with its displays, the
// save checks and the commands a save sends to the contact, the edit of a quotation that is no
// longer open (behaviour 161, quantity only, also on the server), the cancellation, "Gerou PV"
// with its refusals, the keys, and the customer and product choices.

#include "client/sales/UfrmVD_Contato_Busca_Terceiro.h"
#include "client/sales/UfrmVD_Cotacao_Busca_Produto.h"
#include "client/sales/UfrmVD_Cotacao_Sem_Lucratividade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariantMap>

using namespace vx::test;

namespace {

const QString kCotacaoSLFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Sul Repr.'), (9, 1, 'Norte Repr.');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (40, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Laminada a Frio');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (1, 1, 'SAE 1008');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento, Base, Aba,
  Abinha, Diametro, ID_Qualidade_Material, Material_Decapado) VALUES
  (45, 1, 10, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 'N'),
  (46, 1, 10, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 2, 1200, 3000, 0, 0, 0, 0, 1, 'N');
INSERT INTO VD_Status_Contato (ID_Status_Contato, Descricao_Status_Contato) VALUES
  (1, 'Aberto'), (2, 'Cotação Realizada'), (3, 'Retorno Agendado'), (4, 'Encerrado');
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada'),
  (3, 'Pedido Gerado');
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Preço');
INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Representante, ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente,
  Estado_do_Cliente, Telefone_do_Cliente, Contato_no_Cliente, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Contato) VALUES
  (21, 1, 9, NULL, 'ACME', 'Diadema', 'SP', '1133334444', 'Márcio', '2024-05-02 09:00:00', 5, 1),
  (22, 1, 7, NULL, 'Metalúrgica Gama', 'Mauá', 'SP', '1145449900', 'Sérgio', '2024-04-20 16:00:00', 5, 2),
  (23, 1, 7, 40, NULL, NULL, NULL, NULL, 'Rogério', '2024-04-21 16:00:00', 5, 2);
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Terceiro, ID_Produto, Descricao_Material_Cotacao,
  Razao_Social_do_Cliente, Municipio_do_Cliente, Estado_do_Cliente, Telefone_do_Cliente, Contato_no_Cliente, ID_Representante,
  ID_Status_Cotacao_Venda, Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT, ID_Resp_Emissao_CT, Data_Emissao_CT,
  Material_Decapado, Espessura_CT, Largura_CT) VALUES
  (611, 1, 22, NULL, NULL, 'Chapa fina', 'Metalúrgica Gama', 'Mauá', 'SP', '1145449900', 'Sérgio', 7, 1, 3, 7.1, 5,
   '2024-04-20 16:10:00', 'N', 0.9, 1000),
  (612, 1, 22, NULL, 45, NULL, 'Metalúrgica Gama', 'Mauá', 'SP', '1145449900', 'Sérgio', 7, 2, 5, 6.2, 5, '2024-04-20 16:20:00',
   'N', 1.5, 1200),
  (613, 1, 22, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, 7, 1, 12.5, 6.456, 5, '2024-04-20 16:30:00', 'N', 1.5, 1200),
  (621, 1, 23, 40, 45, NULL, NULL, NULL, NULL, NULL, NULL, 7, 3, 2, 6, 5, '2024-04-21 16:10:00', 'N', NULL, NULL),
  (622, 1, 23, 40, 46, NULL, NULL, NULL, NULL, NULL, NULL, 7, 1, 4, 6, 5, '2024-04-21 16:20:00', 'N', NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa) VALUES (700, 1, 1);
)");

// Joins the general record window tests to this window's data, with helpers to open it, move
// between quotations and read back what was sent.
class CotacaoSL : public RegistroTeste {
protected:
    // The window works as company 1 and user 5, the values that come back in the saved quotation
    // and in the cancellation command. Current representative 7 is the one suggested to the
    // searches.
    CotacaoSL() : RegistroTeste(kCotacaoSLFixture, 1, 5)
    {
        session.server.grant({"VD_Contato"});
        session.main().ID_Representante_Atual = 7;
    }
    // The searches some tests stand in for are registered again for the next tests.
    ~CotacaoSL() override
    {
        vx::registerWindow<TfrmVD_Contato_Busca_Terceiro>(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
        vx::registerWindow<TfrmVD_Cotacao_Busca_Produto>(QStringLiteral("TfrmVD_Cotacao_Busca_Produto"));
    }

    // A contact other than zero lists its quotations and positions on the given one; with contact
    // 0 the list has just that quotation, and with both 0 it is empty. The properties must be set
    // before the window is shown, and the commands of the opening are cleared after it.
    std::unique_ptr<TfrmVD_Cotacao_Sem_Lucratividade> abrirCom(int contato, int cotacao)
    {
        auto w = std::make_unique<TfrmVD_Cotacao_Sem_Lucratividade>(&session.main());
        w->setProperty("ID_Contato", contato);
        w->setProperty("ID_Cotacao_Atual", cotacao);
        showWindow(w.get());
        session.server.clearRecords();
        return w;
    }

    // Moves the dataset's current row, and with it all the controls bound to it. A quotation that
    // isn't listed fails at once, as the checks after it would otherwise read another row.
    void irPara(TfrmVD_Cotacao_Sem_Lucratividade &w, int cotacao)
    {
        if (!w.cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(cotacao)))
            fail(QStringLiteral("quotation %1 not listed").arg(cotacao));
    }

    // Reads or writes the row the dataset is on at that moment, so after a reload or a move it
    // must be asked for again to be sure of the row.
    vx::Field *campo(TfrmVD_Cotacao_Sem_Lucratividade &w, const char *nome) { return w.cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome)); }

    // Removes every granted behaviour first, so the result doesn't depend on an earlier call, and
    // then grants 161 to user 5 if asked.
    void comportamento161(bool conceder)
    {
        session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
        if (conceder)
            session.server.exec(Comportamentos_Usuario({161}, 5));
    }

    // The commands sent since the window opened, but the lookups (generic selects, behaviours).
    QStringList comandos()
    {
        // The lookups are left out because the number of them depends on how the controls fill
        // their lists, while the tests compare the complete list of the remaining commands.
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (!c.startsWith(QLatin1String("<select_generico")) && !c.startsWith(QLatin1String("<validar_comportamento_entidade")))
                r << c;
        return r;
    }

    Modals modals;
};

} // namespace

// Contact 22 has three quotations, and the window must stop on 613 and not on the first. The total
// is worked out from the row: 12.5 x 6.456 = 80,70, and 5 x 6.2 = 31,00 after moving to 612.
TEST_F(CotacaoSL, Exibicao_PorContatoPosicionada_PorCotacao_SemNenhumaListaVazia)
{
    auto w = abrirCom(22, 613);
    EXPECT_EQ(w->windowTitle(), "Cotação de Vendas sem Cálculo de Lucratividade");
    EXPECT_EQ(coluna(w->cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"611", "612", "613"}));
    EXPECT_EQ(campo(*w, "ID_Cotacao_Venda")->asInteger(), 613);
    EXPECT_EQ(w->edtStatus->text(), "Aberta");
    EXPECT_TRUE(w->edtStatus->font().bold());
    EXPECT_EQ(w->edtStatus->palette().color(QPalette::Text), QColor(Qt::darkGreen));
    EXPECT_EQ(w->edtProduto->text(), "CHAPA SAE 1008 1,50 X 1200,00 X 3000,00");
    EXPECT_EQ(w->edtProduto->palette().color(QPalette::Text), QColor(Qt::darkBlue));
    EXPECT_EQ(w->edtValor_Total->text(), "80,70");
    EXPECT_TRUE(w->edtValor_Total->font().bold());
    // Quotation 613 has no customer name of its own, so this text must come from the registered
    // customer 40.
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Repr.");
    EXPECT_EQ(w->dbcalcValor_Unitario_Item_CT->text(), "6,45600");
    EXPECT_FALSE(w->gbEmissao->isEnabled());
    irPara(*w, 612);
    EXPECT_EQ(w->edtStatus->text(), "Cancelada");
    EXPECT_EQ(w->edtValor_Total->text(), "31,00");

    // Quotation 612 belongs to contact 22, but without the contact its neighbours 611 and 613 must
    // not be listed.
    auto so = abrirCom(0, 612);
    EXPECT_EQ(coluna(so->cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"612"}));
    auto nenhuma = abrirCom(0, 0);
    EXPECT_TRUE(nenhuma->cdsVD_Cotacao.isEmpty());
}

// The checks run in order, customer first and then material, so each step fills in just enough to
// reach the next refusal.
TEST_F(CotacaoSL, Confirmar_ClienteDescricaoEQuantidadeExigidos)
{
    auto w = abrirCom(0, 611);
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->gbDados_do_Cliente->isEnabled());
    EXPECT_TRUE(w->dbedtTelefone_do_Cliente->isEnabled());
    // A name without a telephone is not enough for a free-text customer, so the first message
    // still comes.
    typeText(w->dbedtRazao_Social_do_Cliente, "ACME");
    messages.expect(Information, "Favor Informar as Informações do Terceiro/Cliente!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w->dbedtTelefone_do_Cliente, "1133334444");
    messages.expect(Information, "Favor Informar a Descrição e Quantidade do Material/Produto!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w->dbedtDescricao_Material_Cotacao, "Bobina");
    // A quantity of zero counts as not informed, even with the description filled in.
    typeText(w->dbcalcQuantidade_Cotacao_Item_CT, "0");
    messages.expect(Information, "Favor Informar a Descrição e Quantidade do Material/Produto!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Insert) << "a refusal keeps the row as it is";
    EXPECT_TRUE(comandos().isEmpty());
    // The fixture's five quotations are still the only ones, so none of the refused saves reached
    // the table.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Cotacao"), "5");
}

// The contact supplies the customer and the representative, which is why the customer box is
// locked and representative 9 is used instead of the current 7.
TEST_F(CotacaoSL, NovaCotacaoDoContato_CopiaOContato_StatusDoContato2_SemAlterarCliente_NaUltimaLinha)
{
    auto w = abrirCom(21, 0);
    EXPECT_TRUE(w->cdsVD_Cotacao.isEmpty());
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->gbDados_do_Cliente->isEnabled());
    EXPECT_EQ(campo(*w, "Razao_Social_do_Cliente")->asString(), "ACME");
    EXPECT_EQ(campo(*w, "Telefone_do_Cliente")->asString(), "1133334444");
    EXPECT_EQ(campo(*w, "Contato_no_Cliente")->asString(), "Márcio");
    EXPECT_EQ(campo(*w, "ID_Representante")->asInteger(), 9);
    EXPECT_EQ(w->ID_Representante, 9);
    EXPECT_EQ(w->edtRepresentante->text(), "Norte Repr.");
    EXPECT_EQ(w->edtStatus->text(), "Aberta");
    EXPECT_TRUE(w->dbedtDescricao_Material_Cotacao->hasFocus());
    typeText(w->dbedtDescricao_Material_Cotacao, "Bobina zincada");
    typeText(w->dbcalcQuantidade_Cotacao_Item_CT, "2,5");
    // The price is typed with a point, which has to act as the decimal comma: 2,5 x 6,4 = 16,00.
    // Read as a thousands separator it would give 64 and a total of 160,00.
    typeText(w->dbcalcValor_Unitario_Item_CT, "6.4");
    leave(w->dbcalcValor_Unitario_Item_CT);
    EXPECT_EQ(w->edtValor_Total->text(), "16,00") << "the key of the thousands separator types the decimal one";
    click(w.get(), "btnconfirmar");
    // One command is expected, the move of the contact to status 2. The customer came from the
    // contact unchanged, so nothing about it is sent back.
    EXPECT_EQ(comandos(),
              QStringList{"<update_vd_status_contato><id_contato>21</id_contato><id_status_contato>2</id_status_contato></update_vd_status_contato>"});
    // One text holds all the values that the user never typed, such as the open status 1, the
    // issuer 5 and "N" for the material, next to the ones copied and typed.
    EXPECT_EQ(servidor("SELECT ID_Contato || '|' || ID_Empresa || '|' || ID_Status_Cotacao_Venda || '|' || ID_Representante || '|' || "
                       "ID_Resp_Emissao_CT || '|' || Material_Decapado || '|' || Razao_Social_do_Cliente || '|' || Quantidade_Cotacao_Item_CT "
                       "FROM VD_Cotacao WHERE Descricao_Material_Cotacao = 'Bobina zincada'"),
              "21|1|1|9|5|N|ACME|2.5");
    EXPECT_EQ(servidor("SELECT ID_Status_Contato FROM VD_Contato WHERE ID_Contato = 21"), "2");
    EXPECT_EQ(w->cdsVD_Cotacao.recordCount(), 1);
    EXPECT_EQ(campo(*w, "Descricao_Material_Cotacao")->asString(), "Bobina zincada");
    // The list is reloaded after the save, and either way of standing at the end is accepted: past
    // the last row or on it.
    EXPECT_TRUE(w->cdsVD_Cotacao.eof() || w->cdsVD_Cotacao.recNo() == w->cdsVD_Cotacao.recordCount());
}

// A change in the customer's data must reach the contact too, with the whole set of fields and not
// just the telephone. The command carries id_terceiro 0 because quotation 611 has no registered
// customer.
TEST_F(CotacaoSL, Alteracao_TelefoneEnviaOClienteAoContato_QuantidadeNaoEnviaNada)
{
    auto w = abrirCom(22, 611);
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->gbDados_do_Cliente->isEnabled());
    EXPECT_TRUE(w->dbedtTelefone_do_Cliente->isEnabled()) << "free-text customer";
    replaceText(w->dbedtTelefone_do_Cliente, "1140001234");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(comandos(), QStringList{"<alterar_cliente_do_contato><id_contato>22</id_contato><id_terceiro>0</id_terceiro>"
                                      "<razao_social_do_cliente>Metalúrgica Gama</razao_social_do_cliente>"
                                      "<municipio_do_cliente>Mauá</municipio_do_cliente><estado_do_cliente>SP</estado_do_cliente>"
                                      "<telefone_do_cliente>1140001234</telefone_do_cliente><contato_no_cliente>Sérgio</contato_no_cliente>"
                                      "</alterar_cliente_do_contato>"});
    EXPECT_EQ(servidor("SELECT Telefone_do_Cliente FROM VD_Contato WHERE ID_Contato = 22"), "1140001234");
    EXPECT_EQ(campo(*w, "ID_Cotacao_Venda")->asInteger(), 611) << "on the same quotation";

    // Without this the command of the first save would still be in the list, and the check that a
    // change of quantity sends nothing would fail.
    session.server.clearRecords();
    click(w.get(), "btnAlterar");
    replaceText(w->dbcalcQuantidade_Cotacao_Item_CT, "4");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(comandos().isEmpty());
    EXPECT_EQ(servidor("SELECT Quantidade_Cotacao_Item_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 611"), "4");
}

// Three reasons for locking are told apart. Quotation 621 of contact 23 has status 3, which locks
// the customer box for its neighbour 622 as well; cancelling the edit opens it again.
TEST_F(CotacaoSL, Alteracao_ContatoComCotacaoStatus3_TravaOCliente_ClienteRegistradoTravaOsTextos)
{
    auto w = abrirCom(23, 622);
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->gbDados_do_Cliente->isEnabled());
    click(w.get(), "btnCancelar");
    EXPECT_TRUE(w->gbDados_do_Cliente->isEnabled());

    // Here the box stays open, so another customer can be searched for, but the texts are closed
    // because they belong to registered customer 40.
    auto g = abrirCom(22, 613);
    click(g.get(), "btnAlterar");
    EXPECT_TRUE(g->gbDados_do_Cliente->isEnabled());
    EXPECT_FALSE(g->dbedtRazao_Social_do_Cliente->isEnabled()) << "a registered customer";

    // Quotation 611 has a contact but the window was opened without it, and then its customer
    // can't be changed from here.
    auto analise = abrirCom(0, 611);
    click(analise.get(), "btnAlterar");
    EXPECT_FALSE(analise->gbDados_do_Cliente->isEnabled()) << "a contact's quotation opened without its contact";
}

// Quotation 612 is cancelled. Without the behaviour the click must leave the dataset browsing,
// with no message; with it, the edit opens for the quantity alone.
TEST_F(CotacaoSL, Cancelada_SemComportamento161NadaAcontece_ComEleSoAQuantidade_ServidorRecusaOPreco)
{
    comportamento161(false);
    auto w = abrirCom(22, 612);
    click(w.get(), "btnAlterar");
    EXPECT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Browse);
    EXPECT_FALSE(w->btnconfirmar->isEnabled());

    // The right is granted while the window is open and the next click already obeys it, so it has
    // to be asked of the server again and not kept from the opening.
    comportamento161(true);
    click(w.get(), "btnAlterar");
    // The test stops here if the edit didn't open, since everything after it types into the row.
    ASSERT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Edit);
    for (QWidget *fechado : std::initializer_list<QWidget *>{w->gbCabecalho, w->gbDados_do_Cliente, w->dbedtDescricao_Material_Cotacao,
                                                             w->btnProcura_Produto, w->dbcalcValor_Unitario_Item_CT})
        EXPECT_FALSE(fechado->isEnabled()) << fechado->objectName().toStdString();
    EXPECT_TRUE(w->dbcalcQuantidade_Cotacao_Item_CT->isEnabled());
    replaceText(w->dbcalcQuantidade_Cotacao_Item_CT, "6");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Quantidade_Cotacao_Item_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 612"), "6");
    EXPECT_TRUE(comandos().isEmpty());
    // The controls closed for the restricted edit must open again afterwards, or the next edit of
    // an open quotation would find them locked.
    for (QWidget *aberto : std::initializer_list<QWidget *>{w->gbCabecalho, w->dbedtDescricao_Material_Cotacao, w->btnProcura_Produto,
                                                            w->dbcalcValor_Unitario_Item_CT})
        EXPECT_TRUE(aberto->isEnabled()) << "back after the save: " << aberto->objectName().toStdString();

    // Another column of a quotation that is not open stays the server's refusal, whoever sends it.
    click(w.get(), "btnAlterar");
    // The price is written straight into the dataset because its control is closed, so the save
    // reaches the server with a column that only the server can refuse. Both messages must come,
    // and the stored price stays at 6.2.
    campo(*w, "Valor_Unitario_Item_CT")->setAsString(QStringLiteral("9"));
    messages.expect(Information, "Cotação em status que impede a alteração!").expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
    EXPECT_TRUE(w->dbcalcValor_Unitario_Item_CT->isEnabled());
    EXPECT_EQ(servidor("SELECT Valor_Unitario_Item_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 612"), "6.2");
}

// The button and the key must give the same refusal, once each, and a message expected but not
// shown is caught by the verify. A new window is opened for each spelling of the key.
TEST_F(CotacaoSL, Excluir_BotaoECtrlD_NuncaExcluem)
{
    for (const char *tecla : {"Ctrl+D", "Ctrl+d"}) {
        auto w = abrirCom(22, 612);
        messages.expect(Information, "Não é possível Excluir uma Cotação. Utilize a Opção Cancelar");
        click(w.get(), "btnExcluir");
        messages.expect(Information, "Não é possível Excluir uma Cotação. Utilize a Opção Cancelar");
        pressKeys(w->DBGPadrao, QKeySequence(QString::fromLatin1(tecla)));
        messages.verify();
    }
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM VD_Cotacao"), "5");
}

// The keys are sent both from the grid and from inside an edit field, because the shortcuts have
// to work wherever the focus is. Escape gives up the insertion, and Ctrl+S stores the quantity of
// the edit begun with Ctrl+A.
TEST_F(CotacaoSL, Teclas_CtrlIIncluiCtrlSConfirmaEscCancela)
{
    auto w = abrirCom(22, 611);
    pressKeys(w->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Insert);
    pressKey(w->dbedtDescricao_Material_Cotacao, Qt::Key_Escape);
    EXPECT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Browse);
    pressKeys(w->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+A")));
    ASSERT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Edit);
    replaceText(w->dbcalcQuantidade_Cotacao_Item_CT, "8");
    pressKeys(w->dbcalcQuantidade_Cotacao_Item_CT, QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(w->cdsVD_Cotacao.state(), vx::DataSetState::Browse);
    EXPECT_EQ(servidor("SELECT Quantidade_Cotacao_Item_CT FROM VD_Cotacao WHERE ID_Cotacao_Venda = 611"), "8");
}

// Quotation 611 has only a free-text material, so it is refused before the confirmation is asked;
// 613 has a product and goes through.
TEST_F(CotacaoSL, Cancelar_ExigeProduto_EnviaOComandoERecarrega_InformacoesSoDaCancelada)
{
    auto w = abrirCom(22, 611);
    messages.expect(Information, "Você deve Selecionar um Produto para Cancelar a Cotação!!! ");
    click(w->btnCancelar_Cotacao);
    messages.verify();

    JanelaSubstituta motivo(QStringLiteral("TfrmMotivo_Cancelamento_VD_Cotacao"));
    JanelaSubstituta informacoes(QStringLiteral("TfrmVD_Informacoes_Cancelamento_Cotacao"));
    irPara(*w, 613);
    messages.expect(Confirmation, "Confirma o cancelamento desta cotação?", Answer::Yes);
    modals.expect("TfrmMotivo_Cancelamento_VD_Cotacao", [](QWidget &j) {
        j.setProperty("ID_Motivo_Cancelamento_Selecionado", 3);
        // The spaces around the justification must be gone in the command below, which shows it
        // trimmed.
        j.setProperty("Justificativa_Cancelamento_Selecionado", QStringLiteral(" Preço alto "));
        accept(j);
    });
    click(w->btnCancelar_Cotacao);
    modals.verify();
    messages.verify();
    EXPECT_EQ(comandos(), QStringList{"<cancelar_vd_cotacao><id_cotacao_venda>613</id_cotacao_venda><id_motivo_cancelamento>3"
                                      "</id_motivo_cancelamento><justificativa_cancelamento>Preço alto</justificativa_cancelamento>"
                                      "<id_resp_cancelamento>5</id_resp_cancelamento></cancelar_vd_cotacao>"});
    // The list is read again after the cancellation, and the window must come back to the same
    // quotation, now showing its new status.
    EXPECT_EQ(campo(*w, "ID_Cotacao_Venda")->asInteger(), 613);
    EXPECT_EQ(w->edtStatus->text(), "Cancelada");

    click(w->btnCancelar_Cotacao); // no longer open: nothing happens
    modals.expect("TfrmVD_Informacoes_Cancelamento_Cotacao", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Cotacao_Venda").toInt(), 613);
        reject(j);
    });
    click(w->btnInformacoes_Cancelamento);
    modals.verify();
    irPara(*w, 611);
    // No window is expected here, so one that opened for this quotation would fail the test.
    click(w->btnInformacoes_Cancelamento); // an open quotation has no cancellation to show
}

// The refusals are taken in the order of the function's conditions: not while editing, then the
// status, then the registered customer. Quotation 612 is stopped by its status, and 611, which is
// open, by having no customer.
TEST_F(CotacaoSL, GerouPV_EditandoNada_StatusETerceiroRecusados_ItemEscolhidoVinculaERecarrega)
{
    JanelaSubstituta busca(QStringLiteral("TfrmVD_Cotacao_Busca_Pedido_Venda"));
    auto w = abrirCom(22, 613);
    click(w.get(), "btnAlterar");
    click(w->btnGerou_PV); // while editing: nothing
    click(w.get(), "btnCancelar");

    irPara(*w, 612);
    messages.expect(Information, "Cotação em Status que impede a utilização desta funcionalidade!!!");
    click(w->btnGerou_PV);
    irPara(*w, 611);
    messages.expect(Information, "Você deve Selecionar um Terceiro para a Cotação antes de utilizar esta Função!!! ");
    click(w->btnGerou_PV);
    messages.verify();

    irPara(*w, 613);
    // Leaving the search without choosing an item must send nothing and keep the quotation as it
    // was, so the same row can be used for the real link next.
    modals.expect("TfrmVD_Cotacao_Busca_Pedido_Venda", [](QWidget &j) { reject(j); });
    click(w->btnGerou_PV);
    EXPECT_TRUE(comandos().isEmpty()) << "nothing picked";

    // The search receives the quotation and its representative as a suggestion, and returns an
    // order and item: 700 and 1, the item that the fixture stores. The order alone wouldn't
    // identify it, so both numbers go in the command.
    modals.expect("TfrmVD_Cotacao_Busca_Pedido_Venda", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Representante_Sugerido").toInt(), 7);
        EXPECT_EQ(j.property("ID_Cotacao_Venda").toInt(), 613);
        j.setProperty("ID_Pedido_Venda_Gerado", 700);
        j.setProperty("ID_Pedido_Venda_Item_Gerado", 1);
        accept(j);
    });
    click(w->btnGerou_PV);
    modals.verify();
    EXPECT_EQ(comandos(), QStringList{"<vincular_vd_pedido_item_a_vd_cotacao><id_pedido_venda>700</id_pedido_venda><id_pedido_venda_item>1"
                                      "</id_pedido_venda_item><id_cotacao_venda>613</id_cotacao_venda></vincular_vd_pedido_item_a_vd_cotacao>"});
    // These come from the reloaded row, which shows that the server applied the link and didn't
    // just receive it.
    EXPECT_EQ(w->edtStatus->text(), "Pedido Gerado");
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda")->asInteger(), 700);
}

// Opened without a contact, so a new quotation starts with the customer free to choose; for a
// contact's quotation the box would be locked.
TEST_F(CotacaoSL, ProcuraCliente_EscolhidoFechaOsTextos_NenhumAbre_ProcuraProduto_SugereOAtual)
{
    JanelaSubstituta cliente(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
    JanelaSubstituta produto(QStringLiteral("TfrmVD_Cotacao_Busca_Produto"));
    auto w = abrirCom(0, 612);
    click(w->btnProcura_Cliente); // browsing: nothing opens
    click(w.get(), "btnIncluir");
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Representante_Sugerido").toInt(), 7);
        j.setProperty("ID_Terceiro_Selecionado", 40);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
        accept(j);
    });
    click(w->btnProcura_Cliente);
    EXPECT_EQ(campo(*w, "ID_Terceiro")->asInteger(), 40);
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_FALSE(w->dbedtRazao_Social_do_Cliente->isEnabled());
    // Rejecting the search is how the user goes back to a free-text customer: the field becomes
    // null, not zero, and the texts open again.
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) { reject(j); });
    click(w->btnProcura_Cliente);
    EXPECT_TRUE(campo(*w, "ID_Terceiro")->isNull());
    EXPECT_TRUE(w->dbedtRazao_Social_do_Cliente->isEnabled());
    click(w.get(), "btnCancelar");

    irPara(*w, 612);
    click(w.get(), "btnIncluir");
    // The product is set directly in the row, so that the search has a current product to take its
    // suggestion from.
    campo(*w, "ID_Produto")->setAsInteger(45);
    modals.expect("TfrmVD_Cotacao_Busca_Produto", [](QWidget &j) {
        EXPECT_TRUE(j.property("Procura_Com_Grid").toBool());
        EXPECT_TRUE(j.property("Somente_Materiais_Produtivos").toBool());
        // The suggestion is built from product 45's record, not from the quotation, whose new row
        // has just the product's key: type 10, 1.5 by 1200 and quality 1 with its description.
        const QVariantMap s = j.property("Produto_Sugerido").toMap();
        EXPECT_EQ(s.value("ID_Tipo_Produto").toInt(), 10);
        EXPECT_EQ(s.value("Espessura").toDouble(), 1.5);
        EXPECT_EQ(s.value("Largura").toDouble(), 1200.0);
        EXPECT_EQ(s.value("ID_Qualidade_Material").toInt(), 1);
        EXPECT_EQ(s.value("Descricao_Qualidade_Material").toString(), "SAE 1008");
        j.setProperty("Selecao_Efetuada", true);
        j.setProperty("ID_Produto", 46);
        j.setProperty("Descricao_Produto", QStringLiteral("CHAPA SAE 1008 2,00 X 1200,00 X 3000,00"));
        accept(j);
    });
    click(w->btnProcura_Produto);
    modals.verify();
    // The chosen product replaces the suggested one in the row, and the text shown must follow it.
    EXPECT_EQ(campo(*w, "ID_Produto")->asInteger(), 46);
    EXPECT_EQ(w->edtProduto->text(), "CHAPA SAE 1008 2,00 X 1200,00 X 3000,00");
}

// The customer's record is opened by a select limited to the one customer, here 40 from quotation
// 613. Quotation 611 has no registered customer, so the click on it must open nothing.
TEST_F(CotacaoSL, CadastroDoCliente_AbreOTerceiroDaCotacao)
{
    JanelaSubstituta terceiros(QStringLiteral("TfrmPG_Terceiro"));
    auto w = abrirCom(22, 611);
    click(w->btnCadastro_do_Cliente); // a free-text customer: nothing opens
    irPara(*w, 613);
    modals.expect("TfrmPG_Terceiro", [](QWidget &j) {
        EXPECT_EQ(j.property("Sentenca_SQL_Atual").toString(), "Select * From PG_Terceiro Where ID_Terceiro = 40");
    });
    click(w->btnCadastro_do_Cliente);
    modals.verify();
}
