/*
 * Offers the loose instructions registered for one bank in a combo and hands the chosen one back
 * to the caller. ID_Banco_Selecionado has to be set before the dialog is shown, because the show
 * event runs FormShow, which selects by that number and fills the combo. A choice goes to
 * cbInstrucao_BancariaSelect, which asks for confirmation and closes the dialog. The two static
 * functions need no window, so a caller can count a bank's instructions first and skip an empty
 * dialog.
 */
#include "client/finance/UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"

#include "domain/Codes.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QShowEvent>

namespace {

// The loose instructions' range, as the selects below take it.
QString Primeira()
{
    return vx::sqlNumber(vx::domain::Instrucao_Avulsa::Primeira);
}

QString Ultima()
{
    return vx::sqlNumber(vx::domain::Instrucao_Avulsa::Ultima);
}

} // namespace

TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"));
    setWindowTitle(QStringLiteral("Atribuir Instrução Bancária Avulsa"));
    vx::FormBuilder form(this);
    cbInstrucao_Bancaria = form.field<QComboBox>(QStringLiteral("Instrução Bancária"), QStringLiteral("cbInstrucao_Bancaria"));
    cbInstrucao_Bancaria->setMinimumContentsLength(40);
    // The activated signal comes only from a choice made by the user, so filling the combo and
    // setting its index in FormShow do not raise the question.
    QObject::connect(cbInstrucao_Bancaria, &QComboBox::activated, this, [this](int indice) { vx::guarded([&] { cbInstrucao_BancariaSelect(indice); }); });
}

QString TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::Sentenca_Instrucoes_Avulsas(qint64 banco)
{
    return QStringLiteral("Select A.ID_Instrucao_Bancaria, A.Descr_Instrucao_Bancaria  From FI_Instrucao_Bancaria A,"
                          " FI_Banco_Instrucao_Bancaria B  Where B.ID_Instrucao_Bancaria = A.ID_Instrucao_Bancaria"
                          "    and B.Numero_Registro_Banco = %1    and A.ID_Tipo_Instrucao_Bancaria = 1"
                          "    and A.ID_Instrucao_Bancaria between %2 and %3")
        .arg(vx::sqlNumber(banco), Primeira(), Ultima());
}

qint64 TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::Quantidade_Instrucoes_Avulsas(qint64 banco)
{
    // Keep the joins and conditions equal to those of Sentenca_Instrucoes_Avulsas, or the count
    // could promise instructions that the combo does not list.
    const QString sentenca = QStringLiteral("Select Count(*)  From FI_Instrucao_Bancaria A, FI_Banco_Instrucao_Bancaria B"
                                            "  Where B.ID_Instrucao_Bancaria = A.ID_Instrucao_Bancaria"
                                            "    and B.Numero_Registro_Banco = %1    and A.ID_Tipo_Instrucao_Bancaria = 1"
                                            "    and A.ID_Instrucao_Bancaria between %2 and %3")
                                 .arg(vx::sqlNumber(banco), Primeira(), Ultima());
    // An empty or non-numeric answer converts to 0, which reads as a bank without loose
    // instructions.
    return Select_Generico_Valor_SFI(sentenca).trimmed().toLongLong();
}

void TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the list is loaded only when the program itself shows the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::FormShow()
{
    Abrir_Tabela(cdsFI_Instrucao_Bancaria, QStringLiteral("SFI"), QStringLiteral("dspFI_Instrucao_Bancaria"),
                 Sentenca_Instrucoes_Avulsas(ID_Banco_Selecionado));
    cbInstrucao_Bancaria->clear();
    for (cdsFI_Instrucao_Bancaria.first(); !cdsFI_Instrucao_Bancaria.eof(); cdsFI_Instrucao_Bancaria.next())
        cbInstrucao_Bancaria->addItem(cdsFI_Instrucao_Bancaria.fieldByName(QStringLiteral("Descr_Instrucao_Bancaria"))->asString(),
                                      cdsFI_Instrucao_Bancaria.fieldByName(QStringLiteral("ID_Instrucao_Bancaria"))->asInteger());
    // Adding to an empty combo makes its first entry current; -1 undoes that, so no instruction
    // looks chosen before the user picks one.
    cbInstrucao_Bancaria->setCurrentIndex(-1);
}

void TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao::cbInstrucao_BancariaSelect(int indice)
{
    if (indice < 0)
        return;
    if (vx::confirm(QStringLiteral("Deseja Adicionar Esta Instrução Avulsa ao Título?")))
        ID_Instrucao_Bancaria_Selecionada = cbInstrucao_Bancaria->itemData(indice).toLongLong();
    // Runs after a No as well, so the dialog result tells the caller nothing; only an id above 0
    // means an instruction was taken.
    accept();
}

void registerWindows_UfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao()
{
    vx::registerWindow<TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao>(QStringLiteral("TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao"));
}
