/*
 * Edits the cost centres of one company and month, which the caller names before the window is
 * shown. The constructor builds the fields over an empty select, and FormShow puts the real one
 * together from ID_Empresa, Ano, Mes and ID_Centro_Custo. New records take their year and month
 * from those same members. The cost centre's name is not a column of the table, so it is shown in
 * a plain text box that the insert, scroll and search steps each keep up to date.
 */
#include "client/management/UfrmCU_Mensal_Centro_Custo.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Replaces the months offered by those of one year. Callers pass 0 when there is no year.
void Abrir_Meses_Centro_Custo(vx::ClientDataSet &cdsCT_Ano_Mes, int Ano)
{
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(Ano));
}

} // namespace

TfrmCU_Mensal_Centro_Custo::TfrmCU_Mensal_Centro_Custo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCU_Mensal_Centro_Custo"));
    setWindowTitle(QStringLiteral("Custo Mensal por Centro de Custo"));
    Atalhos_Somente_Habilitados = true;
    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"),
                 QStringLiteral("Select *  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S")) + QStringLiteral("  Order By Ano"));
    // No year has been chosen yet, so the months start with the first available year in the list,
    // the lowest because of the sort order.
    Abrir_Meses_Centro_Custo(cdsCT_Ano_Mes, cdsCT_Ano.isEmpty() ? 0 : int(cdsCT_Ano.fieldByName(QStringLiteral("Ano"))->asInteger()));

    using FT = vx::FieldType;
    auto form = Formulario(cdsCU_Mensal_Centro_Custo);
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Hidden});
    form.field({"ID_Centro_Custo", "Centro de Custo", FT::Integer, 0, vx::Hidden});
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    dblkpAno = periodo.lookup({"Ano", "Ano", FT::Integer}, cdsCT_Ano, QStringLiteral("Ano"), QStringLiteral("Ano"));
    dblkpMes = periodo.lookup({"Mes", "Mes", FT::Integer}, cdsCT_Ano_Mes, QStringLiteral("Mes"), QStringLiteral("Nome_do_Mes"));
    // The month comes from the caller, and nothing in this window enables these two again.
    dblkpAno->setEnabled(false);
    dblkpMes->setEnabled(false);
    periodo.stretch();
    // The month list has to follow the year, or the month could not be matched with its name. An
    // empty year counts as 0.
    dblkpAno->onChange = [this] { Abrir_Meses_Centro_Custo(cdsCT_Ano_Mes, dblkpAno->isEmptyValue() ? 0 : int(dblkpAno->keyValue().toInt())); };
    auto centro = form.group(QStringLiteral("gbCentro_Custo"), QStringLiteral("Centro de Custo")).row();
    edtDescricao_CC = centro.layout().add(QStringLiteral("edtDescricao_CC"), new QLineEdit, QString());
    edtDescricao_CC->setReadOnly(true);
    btnProcura_Centro_Custo =
        centro.layout().button(QStringLiteral("btnProcura_Centro_Custo"), QStringLiteral("..."), [this] { btnProcura_Centro_CustoClick(); });
    // A button in a dialog is an automatic default in Qt, so Enter in a field could open the
    // search without this.
    btnProcura_Centro_Custo->setAutoDefault(false);
    centro.stretch();
    form.calc({"Qtde_Total_Produzida_CC", "Quantidade Total Produzida (TON)", FT::BCD})->setDisplayFormat(QStringLiteral("#,###,0.000"));
    form.calc({"Custo_Total_Centro_Custo", "Custo Total Centro de Custo", FT::BCD})->setDisplayFormat(QStringLiteral("#,###,###,##0.00"));

    // Ano and Mes are read from the window when the insert happens, not now, so the values set
    // later by the caller or by FormShow are the ones used. The name box is tied to no field and
    // would otherwise keep the previous centre's name.
    cdsCU_Mensal_Centro_Custo.afterInsert = [this](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        d.fieldByName(QStringLiteral("Ano"))->setValue(vx::Value(qint64(Ano)));
        d.fieldByName(QStringLiteral("Mes"))->setValue(vx::Value(qint64(Mes)));
        edtDescricao_CC->clear();
    };
    cdsCU_Mensal_Centro_Custo.afterScroll = [this](vx::ClientDataSet &) { cdsCU_Mensal_Centro_CustoAfterScroll(); };
    // Nothing until the caller has named the month (FormShow).
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCU_Mensal_Centro_Custo"),
                   QStringLiteral("Select *  From CU_Mensal_Centro_Custo  Where 1 = 0"));
}

// The month the caller named, standing on its cost centre; the properties of the same names
// stand for the fields when the window was opened by name.
void TfrmCU_Mensal_Centro_Custo::FormShow()
{
    // A property that was never set is invalid and leaves the member alone; one that was set wins
    // over it. With a property Mes of 5 and a member of 0, the month becomes 5.
    for (auto [nome, campo] : {std::pair{"ID_Empresa", &ID_Empresa}, std::pair{"Ano", &Ano}, std::pair{"Mes", &Mes},
                               std::pair{"ID_Centro_Custo", &ID_Centro_Custo}})
        if (const QVariant v = property(nome); v.isValid())
            *campo = v.toInt();
    Sentenca_SQL_Padrao = QStringLiteral("Select *  From CU_Mensal_Centro_Custo  Where ID_Empresa = %1  and Ano = %2  and Mes = %3"
                                         "  Order By ID_Empresa, Ano, Mes, ID_Centro_Custo")
                              .arg(vx::sqlNumber(ID_Empresa), vx::sqlNumber(Ano), vx::sqlNumber(Mes));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // The dataset is still open on the constructor's empty select, so it is closed before it
    // receives the new text.
    cdsCU_Mensal_Centro_Custo.close();
    cdsCU_Mensal_Centro_Custo.setCommandText(Sentenca_SQL_Padrao);
    cdsCU_Mensal_Centro_Custo.open();
    // The result is not needed: if the centre is 0 or not in the month, the window stays on the
    // record where opening left it.
    cdsCU_Mensal_Centro_Custo.locate(QStringLiteral("ID_Centro_Custo"), vx::Value(qint64(ID_Centro_Custo)));
    // If the centre sought is already the current record, the search moves nothing, so the name is
    // brought up to date here in any case.
    cdsCU_Mensal_Centro_CustoAfterScroll();
    TfrmPadraoCadastro::FormShow();
}

void TfrmCU_Mensal_Centro_Custo::cdsCU_Mensal_Centro_CustoAfterScroll()
{
    if (!cdsCU_Mensal_Centro_Custo.active() || cdsCU_Mensal_Centro_Custo.isEmpty()) {
        edtDescricao_CC->clear();
        return;
    }
    // Costs one small select per scroll, because the table holds only the centre's identifier.
    edtDescricao_CC->setText(Select_Generico_Valor_SCT(QStringLiteral("Select Descricao_CC  From PG_Centro_Custo  Where ID_Centro_Custo = ")
                                                       + vx::sqlNumber(cdsCU_Mensal_Centro_Custo.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger()))
                                 .trimmed());
}

void TfrmCU_Mensal_Centro_Custo::btnProcura_Centro_CustoClick()
{
    if (!Editando())
        return;
    int centro = 0;
    QString descricao;
    // The first function hands the company to the search window and the second takes the result
    // from it. Both work with this method's local variables, so the search must be over when open
    // returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmPG_Procura_Centro_Custo"), this, [](QWidget &w) { w.setProperty("ID_Empresa_Selecionada", frmMain->Empresa_Atual); },
        [&](QWidget &w) {
            centro = w.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = w.property("Descricao_CC_Selecionado").toString();
        });
    // If the search yields nothing, the centre becomes 0 and the name empty, and btnconfirmarClick
    // refuses such a record.
    cdsCU_Mensal_Centro_Custo.fieldByName(QStringLiteral("ID_Centro_Custo"))->setAsInteger(centro);
    edtDescricao_CC->setText(descricao);
}

void TfrmCU_Mensal_Centro_Custo::btnconfirmarClick()
{
    if (!Editando())
        return;
    // The identifier is a hidden field, so its absence is reported here in words the user can act
    // on, before the base tries to save.
    if (cdsCU_Mensal_Centro_Custo.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o Centro de Custo"));
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmCU_Mensal_Centro_Custo()
{
    // The name given here lets the window be opened without its class; the caller then passes the
    // month through the properties read in FormShow.
    vx::registerWindow<TfrmCU_Mensal_Centro_Custo>(QStringLiteral("TfrmCU_Mensal_Centro_Custo"));
}
