/*
 * Asks for a production process and a balance, then hands the parent lot of that process to the
 * window registered as TImprimir_Etiquetas, which receives its input as dynamic properties. The
 * picker fills two read-only boxes, and btnImprimirClick reads the numbers back from their text,
 * so those boxes carry the choice from one click to the other. The lot itself is not kept from the
 * picker but read from the server at print time. A refused check returns early and leaves the
 * dialog open with its content.
 */
#include "client/production/UfrmPR_Impressao_Etiqueta_Materia_Prima_Processo.h"
#include "client/production/UfrmProcura_PR_Processos_OP.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo::TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Impressao_Etiqueta_Materia_Prima_Processo"));
    setWindowTitle(QStringLiteral("Impressão de Etiqueta de Matéria-Prima do processo"));
    vx::FormBuilder form(this);
    auto processo = form.row();
    edtID_Ordem_Producao = processo.field<QLineEdit>(QStringLiteral("Ordem de Produção"), QStringLiteral("edtID_Ordem_Producao"));
    edtID_Ordem_Producao->setReadOnly(true);
    edtID_Ordem_Producao_Processo = processo.field<QLineEdit>(QStringLiteral("Processo"), QStringLiteral("edtID_Ordem_Producao_Processo"));
    edtID_Ordem_Producao_Processo->setReadOnly(true);
    btnProcura_Processo = processo.add<QToolButton>(QStringLiteral("btnProcura_Processo"), nullptr, QStringLiteral("Procurar Processo"));
    btnProcura_Processo->setText(QStringLiteral("..."));
    vx::setHint(btnProcura_Processo, QStringLiteral("Procurar Processo"));
    vx::onClick(btnProcura_Processo, [this] { btnProcura_ProcessoClick(); });
    processo.stretch();
    rxcedtSaldo_Materia_Prima =
        form.field(QStringLiteral("Saldo da Matéria Prima"), QStringLiteral("rxcedtSaldo_Materia_Prima"), new vx::DBCalcEdit);
    rxcedtSaldo_Materia_Prima->setDisplayFormat(QStringLiteral(",0.000"));
    rxcedtSaldo_Materia_Prima->setDotAsComma(true);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

void TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo::btnProcura_ProcessoClick()
{
    const TProcesso_OP_Escolhido escolhido = Procurar_Processo_OP(this, false);
    // Without a choice the boxes keep what an earlier pick put in them.
    if (!escolhido.Escolhido())
        return;
    edtID_Ordem_Producao->setText(QString::number(escolhido.ID_Ordem_Producao));
    // Padded to two digits for display: process 7 becomes 07 and 12 stays 12. The conversion in
    // btnImprimirClick is decimal, so 07 is read back as 7.
    edtID_Ordem_Producao_Processo->setText(QStringLiteral("%1").arg(escolhido.ID_Ordem_Producao_Processo, 2, 10, QLatin1Char('0')));
}

void TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo::btnImprimirClick()
{
    // Here a true answer blocks the user, the reverse of a permission check.
    if (frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Bloquear_Impressao_Etiquetas, false)) {
        vx::information(QStringLiteral("Usuário atual não tem permissão para impressão de Etiqueta"));
        return;
    }
    const QString ordem = edtID_Ordem_Producao->text().trimmed();
    const QString processo = edtID_Ordem_Producao_Processo->text().trimmed();
    if (ordem.isEmpty() || processo.isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar Ordem de Produção e Processo"));
        return;
    }
    const vx::Decimal saldo = rxcedtSaldo_Materia_Prima->valueAsTyped();
    // A default Decimal stands for zero, so 0 and negative balances are refused while 0.001
    // passes.
    if (saldo <= vx::Decimal()) {
        vx::information(QStringLiteral("Quantidade inválida. Verifique"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Impressão da Etiqueta?")))
        return;
    // The columns are used by position below, so their order in the select must stay: series, lot,
    // warehouse, third party.
    const Vetor_Dinamico_Padrao lote = Select_Generico_Linha_SPR(
        QStringLiteral("Select Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai  From PR_Ordem_Producao_Processo"
                       "  Where ID_Empresa = %1    and ID_Ordem_Producao = %2    and ID_Ordem_Producao_Proc = %3")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(ordem.toLongLong()), vx::sqlNumber(processo.toLongLong())));
    // A process of another company is not found: nothing is printed.
    if (lote.size() < 4)
        return;
    // The callback captures local variables by reference and so may run only while open() is still
    // executing. The property names are the contract with the label window. The select's values
    // arrive as text, and an empty one converts to 0. The balance is the one typed in the dialog,
    // not a stored one.
    vx::WindowRegistry::instance().open(QStringLiteral("TImprimir_Etiquetas"), this, [&](QWidget &servico) {
        servico.setProperty("ID_Empresa_Gerar_Etiquetas", frmMain->Empresa_Atual);
        servico.setProperty("Serie_Lote", lote.at(0).trimmed());
        servico.setProperty("ID_Lote", lote.at(1).trimmed().toLongLong());
        servico.setProperty("ID_Almoxarifado", lote.at(2).trimmed().toInt());
        servico.setProperty("ID_Terceiro", lote.at(3).trimmed().toLongLong());
        servico.setProperty("Saldo_Lote", saldo.toDouble());
    });
}

void registerWindows_UfrmPR_Impressao_Etiqueta_Materia_Prima_Processo()
{
    vx::registerWindow<TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo>(QStringLiteral("TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo"));
}
