/*
 * Normalizes numeric text typed in an edit and picks the species list barred for the current user.
 * There are two padding routes: Completar_Numero converts the text to an integer and pads the
 * result, while Completar_Digitos_do_Campo checks and pads the typed characters themselves. Both
 * trim first, let blank text through and show the caller's message before returning false.
 */
#include "client/finance/Numero_Titulo.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"

#include "platform/widgets/Dialogs.h"

#include <QLineEdit>
#include <QMetaObject>

#include <algorithm>

namespace {

bool Completar_Numero(QLineEdit *Edit, int Tamanho, const QString &Mensagem)
{
    const QString texto = Edit->text().trimmed();
    if (texto.isEmpty())
        return true;
    bool numero = false;
    // The conversion drops zeros already typed, so "0012" becomes 12 before padding. Text too
    // large for 64 bits fails here and gets the same message as letters do.
    const qlonglong valor = texto.toLongLong(&numero);
    if (!numero || valor < 0) {
        vx::information(Mensagem);
        Edit->setFocus();
        return false;
    }
    Edit->setText(Preencher_Zeros_Esquerda(QString::number(valor), Tamanho));
    return true;
}

} // namespace

bool Completar_Numero_do_Titulo(QLineEdit *Edit)
{
    return Completar_Numero(Edit, 8, QStringLiteral("Verifique se tudo que foi digitado no Título é número !!!"));
}

bool Completar_Parcela_do_Titulo(QLineEdit *Edit)
{
    return Completar_Numero(Edit, 2, QStringLiteral("Verifique se tudo que foi digitado na Parcela é número !!!"));
}

QString Especies_Excluidas_do_Usuario()
{
    namespace Comp = vx::domain::Comportamento;
    // Payables-only is tested first, so a user with both behaviours gets "1, 2, 3".
    if (frmMain->Verificar_Comportamento_Entidade(Comp::Somente_Contas_a_Pagar, false))
        return QStringLiteral("1, 2, 3");
    if (frmMain->Verificar_Comportamento_Entidade(Comp::Somente_Contas_a_Receber, false))
        return QStringLiteral("5, 6");
    return QStringLiteral("0");
}

void Voltar_ao_Campo(QWidget *Campo)
{
    // Queued, so it runs from the event loop after the current focus change. Campo is also the
    // context object: if it is destroyed first, the call is dropped.
    QMetaObject::invokeMethod(
        Campo,
        [Campo] {
            Campo->setFocus();
            if (auto *edit = qobject_cast<QLineEdit *>(Campo))
                edit->selectAll();
        },
        Qt::QueuedConnection);
}

bool Completar_Digitos_do_Campo(QLineEdit *Edit, int Tamanho, const QString &Mensagem)
{
    const QString texto = Edit->text().trimmed();
    // The explicit range refuses signs and the digits of other scripts. Blank text passes because
    // all_of is true for an empty range.
    if (!std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        vx::information(Mensagem);
        Voltar_ao_Campo(Edit);
        return false;
    }
    if (!texto.isEmpty())
        Edit->setText(Preencher_Zeros_Esquerda(texto, Tamanho));
    return true;
}
