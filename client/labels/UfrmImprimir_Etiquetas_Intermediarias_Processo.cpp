/*
 * Takes a production order and one of its processes, checks by a count query that the process
 * exists in a printable status, and passes the keys to TImprimir_Etiquetas, which does the
 * printing. Leaving either optional field parses the lot text into Serie_Lote and ID_Lote; the
 * print button works from those two members and not from the text shown. A blank order or process,
 * or a count of zero, ends the click with a message before the service is created.
 */
#include "client/labels/UfrmImprimir_Etiquetas_Intermediarias_Processo.h"

#include "client/labels/Imprimir_Etiquetas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DecimalKey.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmImprimir_Etiquetas_Intermediarias_Processo::TfrmImprimir_Etiquetas_Intermediarias_Processo(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmImprimir_Etiquetas_Intermediarias_Processo"));
    setWindowTitle(QStringLiteral("Impressão de Etiquetas Intermediárias de Processo"));
    vx::FormBuilder form(this);
    auto chave = form.row();
    edtOrdem_Producao = chave.field<QLineEdit>(QStringLiteral("OP"), QStringLiteral("edtOrdem_Producao"));
    edtProcesso_OP = chave.field<QLineEdit>(QStringLiteral("Processo"), QStringLiteral("edtProcesso_OP"));
    auto opcional = form.group(QStringLiteral("grpOpcional"), QStringLiteral("Opcional"));
    edtLote = opcional.field<QLineEdit>(QStringLiteral("Lote Filho"), QStringLiteral("edtLote"));
    edtQtde_de_Etiquetas = opcional.field<QLineEdit>(QStringLiteral("Qtde. de Etiquetas"), QStringLiteral("edtQtde_de_Etiquetas"));
    btnImprimir = form.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });

    vx::typeDigitsOnly(edtOrdem_Producao);
    vx::typeDigitsOnly(edtProcesso_OP);
    // Seven characters hold one series letter and six digits, as in B000012, so the number also
    // fits the int of ID_Lote.
    edtLote->setMaxLength(7);
    edtQtde_de_Etiquetas->setMaxLength(7);
    vx::onExit(edtLote, [this] { edtLoteExit(); });
    vx::onExit(edtQtde_de_Etiquetas, [this] { edtLoteExit(); });
}

// Leaving the lot or the quantity: the lot typed is read again and shown normalised (b12 ->
// B000012); a text that gives no lot number leaves no lot chosen.
void TfrmImprimir_Etiquetas_Intermediarias_Processo::edtLoteExit()
{
    ID_Lote = 0;
    Serie_Lote.clear();
    QString texto = edtLote->text();
    qint64 numero = 0;
    // A text the rule rejects is put back in upper case, so the user still sees what was typed.
    if (!Validar_Numero_de_Lote(texto, numero, Serie_Lote))
        texto = texto.toUpper();
    ID_Lote = int(numero);
    edtLote->setText(texto);
}

void TfrmImprimir_Etiquetas_Intermediarias_Processo::btnImprimirClick()
{
    if (edtOrdem_Producao->text().trimmed().isEmpty() || edtProcesso_OP->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar o número da Ordem de Produção e do Processo!"));
        return;
    }
    const qint64 ordem = vx::strToInt(edtOrdem_Producao->text().trimmed());
    const qint64 processo = vx::strToInt(edtProcesso_OP->text().trimmed());
    // One flag governs both the query and the service, so the lot that was checked is the lot
    // handed over for printing.
    const bool comLote = !Serie_Lote.isEmpty() && ID_Lote > 0;
    QString sql = QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Processo A  Where A.ID_Ordem_Producao = %1"
                                 "    and A.ID_Ordem_Producao_Proc = %2    and A.ID_Status_Processo in (1, 2)")
                      .arg(vx::sqlNumber(ordem), vx::sqlNumber(processo));
    // Exists narrows the count without a join, so a process with several destination items of the
    // lot still counts once. The arg call applies to this piece before it is appended, so its %1
    // to %3 cannot collide with the values already filled in above.
    if (comLote)
        sql += QStringLiteral("    and Exists (Select 1  From PR_Ordem_Producao_Proc_Item_Destino B"
                              "  Where B.ID_Ordem_Producao = A.ID_Ordem_Producao"
                              "    and B.ID_Ordem_Producao_Processo = A.ID_Ordem_Producao_Proc"
                              "    and B.ID_Empresa = %1    and B.Serie_Lote_Filho = %2    and B.ID_Lote_Filho = %3)")
                   .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote));
    // Count(*) gives one row even when nothing matches, so a missing process shows as the text 0
    // and not as an empty result.
    if (Select_Generico_Valor_SPR(sql).trimmed() == QLatin1String("0")) {
        vx::information(QStringLiteral("OP/Processo e/ou lote inexistente ou status que impossibilita impressão de etiquetas!"));
        return;
    }
    // The service lives on the stack with this dialog as owner. It is destroyed on return and,
    // being a QObject, removes itself from the owner's children, so the dialog does not delete it
    // again.
    TImprimir_Etiquetas servico(this);
    servico.ID_Empresa_Gerar_Etiquetas = frmMain->Empresa_Atual;
    servico.ID_Ordem_Producao = int(ordem);
    servico.ID_Ordem_Producao_Processo = int(processo);
    if (comLote) {
        servico.Serie_Lote = Serie_Lote;
        servico.ID_Lote = ID_Lote;
    }
    // A blank quantity leaves the service's field at its initial 0.
    if (!edtQtde_de_Etiquetas->text().isEmpty())
        servico.Qtde_de_Etiquetas_Necessarias = int(vx::strToInt(edtQtde_de_Etiquetas->text()));
    servico.Execute();
}

void registerWindows_UfrmImprimir_Etiquetas_Intermediarias_Processo()
{
    vx::registerWindow<TfrmImprimir_Etiquetas_Intermediarias_Processo>(
        QStringLiteral("TfrmImprimir_Etiquetas_Intermediarias_Processo"));
}
