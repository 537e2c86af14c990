/*
 * Asks for a fingerprint before an action goes on, and lets it pass at once where no check is due.
 */
#include "client/finance/Impressao_Digital.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmCA_Validar_Impressao_Digital.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

bool Verificar_Impressao_Digital(QWidget *Dono)
{
    // The two tables are not joined, so the count is above zero only when the company's row and
    // the user's row both meet their conditions.
    const QString pedidos = Select_Generico_Valor_SFI(
        QStringLiteral("Select Count(*)  From FI_Parametro P, CA_Entidade E  Where P.ID_Empresa = %1    and P.Verificacao_Impressao_Digital = 'S'"
                       "    and E.ID_Entidade = %2    and E.Senha_Impressao_Digital Is Not Null")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(frmMain->Entidade_Atual)));
    if (pedidos.trimmed().toInt() == 0)
        return true;
    TfrmCA_Validar_Impressao_Digital dialogo(Dono);
    vx::showModal(dialogo);
    // The dialog's own flag decides, not the way it was closed.
    if (dialogo.Validacao_Efetuada_com_Sucesso)
        return true;
    vx::information(QStringLiteral("Validação de Impressão Digital não efetuada corretamente! Processamento não autorizado!"));
    return false;
}
