// The cancellation details dialog: its lines as the caller's fields give them.

#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/UfrmMain.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The two leading blanks in the name are deliberate: the dialog must show "Maria Souza" trimmed,
// directly after its caption.
const char *usuarios = "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) "
                       "VALUES (9, '  Maria Souza', 'maria')";

} // namespace

TEST(MotivoDeCancelamento, BlankCaptions_FallBackToDefaults_ReasonAloneInTheMemo)
{
    ClientSession session(usuarios);
    session.server.grant({"VD_Pedido_Venda"});
    TfrmMotivo_de_Cancelamento w(&session.main());
    // Blanks alone count as no caption, so the default is used. The caption for the responsible
    // user is not touched at all and must end the same way.
    w.Caption_Label_Data = "   ";
    w.Identificador_Processo = "SV/Item: 12/3";
    w.Data_Cancelamento = "05/03/2024 14:20:00";
    w.Motivo_Cancelamento = "Pedido em duplicidade";
    // The fields are filled after construction and before the window is shown. The date is a text
    // and appears in the label exactly as given.
    w.ID_Entidade_Resp_Cancelamento = 9;
    showWindow(&w);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informações"));
    EXPECT_EQ(find<QLabel>(&w, "lblIdentificador_Processo")->text(), QStringLiteral("SV/Item: 12/3"));
    EXPECT_EQ(find<QLabel>(&w, "lblData_Cancelamento")->text(), QStringLiteral("Data do Cancelamento: 05/03/2024 14:20:00"));
    EXPECT_EQ(find<QLabel>(&w, "lblResp_Cancelamento")->text(), QStringLiteral("Resp. Cancelamento: Maria Souza"));
    auto *memo = find<QPlainTextEdit>(&w, "memoMotivo");
    // With no justification the memo holds the reason alone, without a trailing line break.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Pedido em duplicidade"));
    EXPECT_TRUE(memo->isReadOnly());
}

TEST(MotivoDeCancelamento, CallerCaptionsAndJustification_AreShown)
{
    ClientSession session(usuarios);
    session.server.grant({"VD_Pedido_Venda"});
    TfrmMotivo_de_Cancelamento w(&session.main());
    // Caption and value are joined with nothing in between, so the caller's caption has to bring
    // its own trailing blank.
    w.Caption_Label_Data = "Data do Estorno: ";
    w.Caption_Label_Responsavel = "Resp. Estorno: ";
    w.Identificador_Processo = "Lançamento Manual: 881";
    w.Data_Cancelamento = "01/02/2024";
    w.Motivo_Cancelamento = "Valor incorreto";
    w.Justificativa_Cancelamento = "Lançado na conta errada";
    w.ID_Entidade_Resp_Cancelamento = 9;
    showWindow(&w);

    EXPECT_EQ(find<QLabel>(&w, "lblData_Cancelamento")->text(), QStringLiteral("Data do Estorno: 01/02/2024"));
    EXPECT_EQ(find<QLabel>(&w, "lblResp_Cancelamento")->text(), QStringLiteral("Resp. Estorno: Maria Souza"));
    // The justification follows the reason on a new line of the same memo.
    EXPECT_EQ(find<QPlainTextEdit>(&w, "memoMotivo")->toPlainText(),
              QStringLiteral("Valor incorreto\nLançado na conta errada"));
}

TEST(MotivoDeCancelamento, UnknownUser_LeavesTheCaptionAlone)
{
    ClientSession session(usuarios);
    session.server.grant({"VD_Pedido_Venda"});
    TfrmMotivo_de_Cancelamento w(&session.main());
    // No row has key 404. The label then keeps its default caption with the trailing blank, and
    // neither the number nor an error is shown.
    w.ID_Entidade_Resp_Cancelamento = 404;
    showWindow(&w);
    EXPECT_EQ(find<QLabel>(&w, "lblResp_Cancelamento")->text(), QStringLiteral("Resp. Cancelamento: "));
}
