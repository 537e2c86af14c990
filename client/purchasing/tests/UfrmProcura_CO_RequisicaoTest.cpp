// The requisition search: no criterion refused (stays open, no select), the person condition
// (requisitioner or approver, or the user's own addressed to the chosen approver), the criteria
// in order and the end date to the day's last second.

#include "client/purchasing/UfrmProcura_CO_Requisicao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Person 9 is the approver picked in the last test, and status 2 is the key set in the criteria
// test.
const QString kPRQ_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (9, 'Ana Souza', 'ana');
INSERT INTO CO_Status_Requisicao (ID_Status_Requisicao, Descricao_Status_Requisicao) VALUES (1, 'Em Digitação'), (2, 'Aguardando Aprovação');
)");

// The sentences are compared character by character, so the double spaces belong to the expected
// text. Criteria are appended after the company condition.
const QString kPRQ_Base = QStringLiteral("Select *  From CO_Requisicao  Where ID_Empresa = 1");

class ProcuraCORequisicao : public RegistroTeste {
protected:
    // The grant is made in the constructor, so it is in place before a test body opens the window.
    ProcuraCORequisicao() : RegistroTeste(kPRQ_Fixture) { session.server.grant({"CO_Cadastro_Pedido_Compra"}); }
    Modals modals;
};

} // namespace

TEST_F(ProcuraCORequisicao, SemCriterio_AvisaFicaAbertaSemSentenca)
{
    auto w = abrir<TfrmProcura_CO_Requisicao>();
    EXPECT_EQ(w->windowTitle(), "Procura de Requisições");
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
}

TEST_F(ProcuraCORequisicao, Criterios_EmOrdem_RequisitanteOuAprovador)
{
    auto w = abrir<TfrmProcura_CO_Requisicao>();
    // Status alone counts as a criterion. The person condition still comes before it, though
    // nobody filled it in.
    w->dblkpStatus_Requisicao->setKeyValue(vx::Value(2));
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Sentenca_SQL, kPRQ_Base + " and (ID_Resp_Requisicao = 1 or ID_Resp_Aprovacao_Requisicao = 1) and ID_Status_Requisicao = 2");
    // The sentence must also be readable as a property, for callers that hold the window only as a
    // QWidget.
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);

    // A second window, so that status 2 from the first half cannot reach the next sentence.
    w = abrir<TfrmProcura_CO_Requisicao>();
    w->RxCedtID_Requisicao->setValue(vx::Decimal(12));
    w->edtInicial_Inclusao->setDate(QDate(2024, 1, 1));
    w->edtFinal_Inclusao->setDate(QDate(2024, 1, 31));
    // Only the end of the approval range is filled, so a single "<=" condition is expected and no
    // ">=" one.
    w->edtFinal_Aprovacao->setDate(QDate(2024, 2, 29));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kPRQ_Base
                                   + " and (ID_Resp_Requisicao = 1 or ID_Resp_Aprovacao_Requisicao = 1) and ID_Requisicao = 12"
                                     " and Data_Inclusao >= '20240101' and Data_Inclusao <= '20240131 23:59:59'"
                                     " and Data_Aprovacao_Requisicao <= '20240229 23:59:59'");
}

TEST_F(ProcuraCORequisicao, AprovadorEscolhido_SoAsDoUsuarioParaEle)
{
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    auto w = abrir<TfrmProcura_CO_Requisicao>();
    // The expectation is set before the click, because the handler has to answer while the search
    // is open.
    modals.expect<QDialog>("TfrmProcura_Responsavel_Aprovacao", [&](QDialog &j) {
        EXPECT_EQ(j.property("ID_Grupo_Entidade").toInt(), 3);
        j.setProperty("Responsavel_Selecionado", 9);
    });
    click(w.get(), "btnSelecionar_Resp_Aprovacao");
    modals.verify();
    // The handler gave back only the id 9, so the name shown has to come from the CA_Entidade row
    // of the fixture.
    EXPECT_EQ(w->edtResp_Aprovacao_Requisicao->text(), "Ana Souza");
    click(w.get(), "btnFiltrar");
    // Both ids must match here, so the "or" pair is gone: requisitions that wait for user 1 as
    // approver no longer qualify.
    EXPECT_EQ(w->Sentenca_SQL, kPRQ_Base + " and ID_Resp_Requisicao = 1 and ID_Resp_Aprovacao_Requisicao = 9");
}
