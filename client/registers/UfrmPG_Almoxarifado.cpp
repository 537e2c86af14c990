/*
 * Builds the editing window for warehouse rows and keeps two things in step with the dataset: the
 * description beside the cost-centre code, and whether the type list and the picker button can be
 * used. The description box is a plain line edit with no tie to the dataset, so it is looked up on
 * scroll and written by hand after a pick. The button handlers run the inherited action first and
 * then ask Editando(), so the controls follow the state that really resulted.
 */
#include "client/registers/UfrmPG_Almoxarifado.h"

#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_Almoxarifado::TfrmPG_Almoxarifado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Almoxarifado"));
    setWindowTitle(QStringLiteral("Cadastro de Almoxarifados"));
    Abrir_Tabela(cdsPG_Tipo_Almoxarifado, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Almoxarifado"),
                 QStringLiteral("Select * From PG_Tipo_Almoxarifado"));

    auto form = Formulario(cdsPG_Almoxarifado);
    form.edit({"ID_Almoxarifado", "Código", vx::FieldType::Integer});
    dblkpID_Tipo_Almoxarifado = form.lookup({"ID_Tipo_Almoxarifado", "Tipo de Almoxarifado", vx::FieldType::Integer},
                                            cdsPG_Tipo_Almoxarifado, QStringLiteral("ID_Tipo_Almoxarifado"),
                                            QStringLiteral("Descricao_Tipo_Almoxarifado"));
    form.edit({"Nome_Almoxarifado", "Nome do Almoxarifado", vx::FieldType::String, 30});
    form.edit({"Descricao_Geral", "Descrição Geral", vx::FieldType::String, 100});
    auto centro = form.row();
    centro.edit({"ID_Centro_Custo", "Centro de Custo", vx::FieldType::Integer})->setReadOnly(true);
    btnCentro_Custo = centro.layout().button(QStringLiteral("btnCentro_Custo"), QStringLiteral("..."), [this] { btnCentro_CustoClick(); });
    // Qt lets Enter press an auto-default button in a dialog; turned off so that Enter in a field
    // does not open the picker.
    btnCentro_Custo->setAutoDefault(false);
    edtDescricao_CC = centro.layout().add(QStringLiteral("edtDescricao_CC"), new QLineEdit, QStringLiteral("Descrição do Centro de Custo"));
    edtDescricao_CC->setReadOnly(true);
    form.stretch();
    // Must come after both controls are created, because it dereferences them.
    Habilitar_Edicao(false);

    // An empty register blanks the box instead of looking up a cost centre for a row that is not
    // there.
    cdsPG_Almoxarifado.afterScroll = [this](vx::ClientDataSet &d) {
        edtDescricao_CC->setText(d.isEmpty() ? QString()
                                             : Retornar_Descricao_Centro_Custo(int(d.fieldByName(QStringLiteral("ID_Centro_Custo"))->asInteger())));
    };
    Abrir_Cadastro("Geral", "dspPG_Almoxarifado", "Select *  From PG_Almoxarifado");
    // Run once by hand, so the box is filled for the first row shown whether or not the opening
    // fired the handler.
    cdsPG_Almoxarifado.afterScroll(cdsPG_Almoxarifado);
}

void TfrmPG_Almoxarifado::Habilitar_Edicao(bool Sim)
{
    dblkpID_Tipo_Almoxarifado->setEnabled(Sim);
    btnCentro_Custo->setEnabled(Sim);
}

void TfrmPG_Almoxarifado::btnCentro_CustoClick()
{
    TfrmPG_Procura_Centro_Custo procura(this);
    // The picker needs the company before it is shown.
    procura.ID_Empresa_Selecionada = frmMain->Empresa_Atual;
    vx::showModal(procura);
    // Closed without a choice, the warehouse's cost centre is cleared.
    cdsPG_Almoxarifado.fieldByName(QStringLiteral("ID_Centro_Custo"))->setValue(vx::Value(qint64(procura.ID_Centro_Custo_Selecionado)));
    edtDescricao_CC->setText(procura.Descricao_CC_Selecionado);
}

void TfrmPG_Almoxarifado::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Edicao(Editando());
    edtDescricao_CC->clear();
}

void TfrmPG_Almoxarifado::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Edicao(Editando());
}

void TfrmPG_Almoxarifado::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // A confirmation that leaves the record in editing keeps the controls enabled, since
    // Editando() is still true.
    Habilitar_Edicao(Editando());
}

void TfrmPG_Almoxarifado::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Edicao(Editando());
    // A pick made while editing has overwritten the box; the lookup is repeated to show the
    // description of the row's own cost centre again.
    cdsPG_Almoxarifado.afterScroll(cdsPG_Almoxarifado);
}

void registerWindows_UfrmPG_Almoxarifado()
{
    vx::registerWindow<TfrmPG_Almoxarifado>(QStringLiteral("TfrmPG_Almoxarifado"));
}
