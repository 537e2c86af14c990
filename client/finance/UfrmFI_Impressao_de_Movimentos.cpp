/*
 * Asks for a movement number, reads that movement's status from the database and prints its report
 * again only when the status allows it. Each click on the button runs the whole check anew, and
 * the window keeps no result between clicks. The report itself is produced by
 * Imprimir_Movimento_com_Linhas, which gets this window as parent and the checked number.
 */
#include "client/finance/UfrmFI_Impressao_de_Movimentos.h"

#include "client/finance/UrptFI_Movimento.h"
#include "client/shell/Select_Generico.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmFI_Impressao_de_Movimentos::TfrmFI_Impressao_de_Movimentos(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Impressao_de_Movimentos"));
    setWindowTitle(QStringLiteral("Impressão de Relatório de Movimentos"));
    vx::FormBuilder form(this);
    edtNumero_Movimento = form.field(QStringLiteral("Informe o número do Movimento:"), QStringLiteral("edtNumero_Movimento"), new QLineEdit());
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setDefault(true);
}

void TfrmFI_Impressao_de_Movimentos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus is set on every show, so a number can be typed straight away.
    edtNumero_Movimento->setFocus();
}

void TfrmFI_Impressao_de_Movimentos::btnImprimirClick()
{
    // Anything but a whole number names no movement, and enters the select as a number only.
    bool numerico = false;
    // Typing " 123 " gives 123, while "12a" or a blank field leaves numerico false, and then no
    // select is run.
    const int numero = edtNumero_Movimento->text().trimmed().toInt(&numerico);
    const QString status = numerico ? Select_Generico_Valor_SFI(QStringLiteral("Select ID_Status_Movimento From FI_Movimento Where ID_Movimento = %1")
                                                                    .arg(vx::sqlNumber(numero)))
                                    : QString();
    // An empty status stands for both cases: text that is not a number, and a number for which the
    // select returned nothing.
    if (status.trimmed().isEmpty()) {
        vx::information(QStringLiteral("Informe um Movimento válido!"));
        return;
    }
    if (status.trimmed().toInt() == vx::domain::Status_Movimento::Nao_Finalizado) {
        vx::information(QStringLiteral("Não é possível a impressão de Movimento não finalizado!"));
        return;
    }
    Imprimir_Movimento_com_Linhas(this, numero);
}

void registerWindows_UfrmFI_Impressao_de_Movimentos()
{
    vx::registerWindow<TfrmFI_Impressao_de_Movimentos>(QStringLiteral("TfrmFI_Impressao_de_Movimentos"));
}
