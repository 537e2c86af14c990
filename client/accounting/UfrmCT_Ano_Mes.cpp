/*
 * Registers the months of available accounting years and guards their opening and closing.
 * Scrolling keeps the month's name in step with the current row, while btnconfirmarClick tests the
 * year and then the change of Disponivel before handing over to the base confirmation. The toolbar
 * button passes the current row's year and month to the balances window.
 */
#include "client/accounting/UfrmCT_Ano_Mes.h"

#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>

TfrmCT_Ano_Mes::TfrmCT_Ano_Mes(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Ano_Mes"));
    setWindowTitle(QStringLiteral("Cadastro de Anos e Meses Contábeis"));

    // The cast is unchecked, so the toolbar inherited from the base must keep a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnSaldos_do_Periodo = bar.button(QStringLiteral("btnSaldos_do_Periodo"), QStringLiteral("saldos_contabeis"),
                                      QStringLiteral("Listagem de Todas as Contas no Período"), [this] { btnSaldos_do_PeriodoClick(); });

    auto form = Formulario(cdsCT_Ano_Mes);
    form.edit({"Ano", "Ano Contábil", vx::FieldType::Integer, 0, vx::Required});
    auto mes = form.row();
    mes.edit({"Mes", "Mês Contábil", vx::FieldType::Integer, 0, vx::Required});
    edtNome_do_Mes = mes.layout().add(QStringLiteral("edtNome_do_Mes"), new QLineEdit, QStringLiteral("Nome do Mês"));
    edtNome_do_Mes->setReadOnly(true);
    // "Fevereiro" has the most letters of the Portuguese month names, so its width plus 24 pixels
    // sets the minimum for the box.
    edtNome_do_Mes->setMinimumWidth(edtNome_do_Mes->fontMetrics().horizontalAdvance(QStringLiteral("Fevereiro")) + 24);
    mes.stretch();
    form.edit({"Disponivel", "Disponível", vx::FieldType::FixedString})->setCharCase(vx::CharCase::Upper);
    form.stretch();
    // Hooked after edtNome_do_Mes exists, because the handler writes to it, and before
    // Abrir_Cadastro, so that a scroll raised while opening is handled too.
    cdsCT_Ano_Mes.afterScroll = [this](vx::ClientDataSet &) { cdsCT_Ano_MesAfterScroll(); };
    // Only the months of the available years.
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"),
                   QStringLiteral("Select A.*  From CT_Ano_Mes A Where (Select Count (*)          From CT_Ano          Where Ano = A.Ano"
                                  "            and Disponivel = ")
                       + vx::sqlText(QStringLiteral("S")) + QStringLiteral(") > 0"));
}

// The name of the current row's month; a month outside 1 to 12 leaves the box as it was.
void TfrmCT_Ano_Mes::cdsCT_Ano_MesAfterScroll()
{
    if (!cdsCT_Ano_Mes.active() || cdsCT_Ano_Mes.isEmpty())
        return;
    const QString nome = Nome_do_Mes(int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Mes"))->asInteger()));
    if (!nome.isEmpty())
        edtNome_do_Mes->setText(nome);
}

// The year as typed must be available; a change of Disponivel from the saved value follows
// the closing entries of the month in the current company's group.
void TfrmCT_Ano_Mes::btnconfirmarClick()
{
    if (!Editando())
        return;
    // Comes before the reads below, which take the year and month from the dataset and not from
    // the edit boxes.
    if (!Gravar_Controle_Atual())
        return;
    const int ano = int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Ano"))->asInteger());
    const int mes = int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Mes"))->asInteger());
    // Anything but "S" refuses the row, including the empty answer for a year that has no row in
    // CT_Ano.
    if (Select_Generico_Valor_SLF(QStringLiteral("Select Disponivel  From CT_Ano  Where Ano = ") + vx::sqlNumber(ano)).trimmed()
        != QLatin1String("S")) {
        vx::information(QStringLiteral("Ano Contábil não está disponível!"));
        return;
    }
    // Only an altered row has a saved value to compare with; a new month skips both tests.
    if (cdsCT_Ano_Mes.state() == vx::DataSetState::Edit) {
        vx::Field *disponivel = cdsCT_Ano_Mes.fieldByName(QStringLiteral("Disponivel"));
        const QString antes = disponivel->oldValue().toString().trimmed();
        const QString agora = disponivel->asString().trimmed();
        // Saved "N" and typed "S" is a reopening, refused while closing entries exist. The test
        // further down is its mirror: saved "S" and typed "N" is a closing, refused while there
        // are none. An unchanged value matches neither and goes on to the base.
        if (antes == QLatin1String("N") && agora == QLatin1String("S") && Verificar_Lancamentos_de_Encerramento(ano, mes, frmMain->Empresa_Atual)) {
            vx::information(QStringLiteral("Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!"));
            vx::information(QStringLiteral("O processo de Encerramento deve ser estornado para que o Ano / Mês Contábil possa ser reaberto!"));
            return;
        }
        if (antes == QLatin1String("S") && agora == QLatin1String("N") && !Verificar_Lancamentos_de_Encerramento(ano, mes, frmMain->Empresa_Atual)) {
            vx::information(QStringLiteral("Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!"));
            return;
        }
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void TfrmCT_Ano_Mes::btnSaldos_do_PeriodoClick()
{
    if (!cdsCT_Ano_Mes.active() || cdsCT_Ano_Mes.isEmpty())
        return;
    const int ano = int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Ano"))->asInteger());
    const int mes = int(cdsCT_Ano_Mes.fieldByName(QStringLiteral("Mes"))->asInteger());
    // The property names must match those that TfrmCT_Ano_Mes_Saldo takes in Abrir_Saldos. The
    // callback holds ano and mes by reference, so it has to run before this method returns.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCT_Ano_Mes_Saldo"), this, [&](QWidget &w) {
        w.setProperty("Ano", ano);
        w.setProperty("Mes", mes);
    });
}

void registerWindows_UfrmCT_Ano_Mes()
{
    vx::registerWindow<TfrmCT_Ano_Mes>(QStringLiteral("TfrmCT_Ano_Mes"));
}
