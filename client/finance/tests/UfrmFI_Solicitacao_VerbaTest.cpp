// The funding-request window: the user's list (his open requests, those he signs waiting), the
// window opened on one request, the buttons each of them enables, the past forecast date refused,
// alter and delete kept to the author of an open request, finalising with the server's refusal
// shown, and approving with behaviour 154 after the values are confirmed.

#include "client/finance/UfrmFI_Solicitacao_Verba.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1: 20 open by the user (1) signed by Ana (2), with an item; 21 open by the user without
// items; 22 finalised by Bruno (3) for the user to sign; 23 approved by the user; 24 Ana's,
// finalised for Bruno; 25 of company 2.
const char *const kCadastroSolicitacoes = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Entidade_Pai) VALUES
  (1, 'Usuário de Teste', 'teste', 'S', 2), (2, 'Ana', 'ana', 'S', NULL), (3, 'Bruno', 'bruno', 'S', NULL);
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (1, 'Aberta'), (2, 'Finalizada'),
  (3, 'Aprovada'), (4, 'Reprovada');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 53, 'Despesas', 8);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura,
  Data_Previsao, Descr_Geral_SV, Data_Inclusao) VALUES
  (20, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Obra do galpão', '2016-03-01 10:00:00'),
  (21, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Sem itens', '2016-03-01 10:00:00'),
  (22, 1, 2, 3, 1, '2099-03-10 00:00:00', 'Viagem de Bruno', '2016-03-01 10:00:00'),
  (23, 1, 3, 3, 1, '2099-03-10 00:00:00', 'Aprovada', '2016-03-01 10:00:00'),
  (24, 1, 2, 2, 3, '2099-03-10 00:00:00', 'De Ana', '2016-03-01 10:00:00'),
  (25, 2, 1, 1, 2, '2099-03-10 00:00:00', 'Filial', '2016-03-01 10:00:00');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
  ID_Status_Sol_Verba_Item) VALUES (1, 20, 1, 'Cimento', 53, 900, 1), (1, 22, 1, 'Hotel', 53, 250, 1);
)";

class Cadastro_Solicitacao_Verba : public RegistroTeste {
protected:
    Cadastro_Solicitacao_Verba() : RegistroTeste(QString::fromUtf8(kCadastroSolicitacoes)) {}

    std::unique_ptr<TfrmFI_Solicitacao_Verba> janela(const QList<int> &comportamentos = {}, int solicitacao = 0, int empresa = 0)
    {
        session.server.grant({QStringLiteral("FI_Solicitacao_Verba"), QStringLiteral("FI_Solicitacao_Verba_Item")}, comportamentos);
        auto w = std::make_unique<TfrmFI_Solicitacao_Verba>(&session.main());
        if (solicitacao > 0) {
            w->setProperty("ID_Solicitacao_Verba_Solicitada", solicitacao);
            w->setProperty("ID_Empresa_SV_Solicitada", empresa);
        }
        showWindow(w.get());
        return w;
    }

    static void irPara(TfrmFI_Solicitacao_Verba &w, int id)
    {
        ASSERT_TRUE(w.cdsFI_Solicitacao_Verba.locate(QStringLiteral("ID_Solicitacao_Verba"), vx::Value(qint64(id))));
    }

    QString status(int id)
    {
        return servidor(QStringLiteral("Select ID_Status_Solicitacao_Verba From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = ") +
                        QString::number(id));
    }
};

} // namespace

TEST_F(Cadastro_Solicitacao_Verba, List_OwnOpenAndToSign_ButtonsFollowTheUsersPart)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Solicitação de Verba"));
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")),
              (QStringList{QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")}));
    irPara(*w, 20);
    EXPECT_EQ(w->edtRep_Inclusao->text(), QStringLiteral("Usuário de Teste"));
    EXPECT_EQ(w->edtRespAssinatura->text(), QStringLiteral("Ana"));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnAprova->isEnabled());
    irPara(*w, 22);
    EXPECT_EQ(w->edtRep_Inclusao->text(), QStringLiteral("Bruno"));
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_TRUE(w->btnAprova->isEnabled());

    auto uma = janela({}, 24, 1);
    EXPECT_EQ(coluna(uma->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), QStringList{QStringLiteral("24")});
    EXPECT_FALSE(uma->btnFinalizar->isEnabled());
    EXPECT_FALSE(uma->btnAprova->isEnabled());
}

TEST_F(Cadastro_Solicitacao_Verba, AlterAndDelete_OnlyTheAuthorOfAnOpenRequest)
{
    auto outra = janela({}, 24, 1);
    messages.expect(Information, QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    click(outra->btnAlterar);
    messages.verify();
    EXPECT_FALSE(outra->Editando());

    auto minha = janela();
    irPara(*minha, 22);
    messages.expect(Information, QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    click(minha->btnExcluir);
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("2"));
}

TEST_F(Cadastro_Solicitacao_Verba, Confirm_YesterdayRefused_TodayStored_NewRequestSignedByTheSuperior)
{
    auto w = janela();
    irPara(*w, 20);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"))->setAsDate(vx::today().addDays(-1));
    messages.expect(Information, QStringLiteral("Data de Previsão informada não pode ser menor que a data atual!"));
    click(w->btnconfirmar);
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("Select Data_Previsao From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")),
              QStringLiteral("2099-03-10"));
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"))->setAsDate(vx::today());
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("Select Data_Previsao From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")),
              vx::today().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());

    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->asInteger(), 2) << "the author's superior";
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Status_Solicitacao_Verba"))->asInteger(), 1);
    EXPECT_EQ(w->edtRespAssinatura->text(), QStringLiteral("Ana"));
}

TEST_F(Cadastro_Solicitacao_Verba, Finalise_TheRequestLeavesTheList_TheServersRefusalShown)
{
    auto w = janela();
    irPara(*w, 21);
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::Yes)
        .expect(Information, QStringLiteral("Solicitação de Verba sem itens para finalizar!"));
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(21), QStringLiteral("1"));

    irPara(*w, 20);
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::No);
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(20), QStringLiteral("1"));
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::Yes);
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(20), QStringLiteral("2"));
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("21"), QStringLiteral("22")}))
        << "Ana signs it";
}

TEST_F(Cadastro_Solicitacao_Verba, Approve_NeedsBehaviour154AndTheConfirmedValues_ThenListsTheRequestSigned)
{
    auto sem = janela();
    irPara(*sem, 22);
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes)
        .expect(Information, QStringLiteral("Usuário atual não tem permissão para aprovar Solicitações de Verba!"));
    click(sem->btnAprova);
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("2"));

    auto w = janela({154});
    irPara(*w, 22);
    JanelaSubstituta valores(QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"));
    Modals modals;
    modals.expect("TfrmAltera_Vlrs_Solicitacao_Verba", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Solicitacao"}), QStringList{QStringLiteral("ID_Solicitacao=22")});
        reject(j);
    });
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes);
    click(w->btnAprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("2")) << "values not confirmed";

    modals.expect("TfrmAltera_Vlrs_Solicitacao_Verba", [](QWidget &j) {
        j.setProperty("Flag_de_Execucao", true);
        accept(j);
    });
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes);
    click(w->btnAprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("3"));
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), QStringList{QStringLiteral("22")});
    EXPECT_FALSE(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Assinatura"))->isNull()) << "the signature read back";
    EXPECT_FALSE(w->btnAprova->isEnabled());
}
