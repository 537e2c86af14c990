/*
 * Edits the current company's packing types. Most fields are bound to the dataset by the form
 * builder, but the pallet requisition choice sits in a plain combo box, so this code carries its
 * value by hand: from the field to the box on each scroll, and from the box to the field just
 * before the inherited confirm posts the record.
 */
#include "client/registers/UfrmPG_Embalagem.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

namespace {

// These texts are both the items of the box and what the confirm step compares against. "Sim" must
// stay the first item and "Não" the second, because Mostrar_Requisicao_Estrados selects them by
// index.
const QString kEmbalagemSim = QStringLiteral("Sim");
const QString kEmbalagemNao = QStringLiteral("Não");

} // namespace

TfrmPG_Embalagem::TfrmPG_Embalagem(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Embalagem"));
    setWindowTitle(QStringLiteral("Cadastro de Embalagens"));
    Abrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select *  From CE_SubGrupo_Produto"));

    auto form = Formulario(cdsPG_Embalagem);
    // The code is an auto-increment value, so the control only displays it.
    form.edit({"ID_Embalagem", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly})->setEnabled(false);
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden});
    form.edit({"Codigo_Embalagem", "Código da Embalagem", vx::FieldType::String, 10});
    form.edit({"Descricao_Embalagem", "Descrição da Embalagem", vx::FieldType::String, 50, vx::Required});
    vx::Field *custo = form.field({"Custo_Embalagem", "Custo da Embalagem", vx::FieldType::BCD});
    custo->setPrecision(18, 2);
    custo->setDisplayFormat(QStringLiteral("#,###0.00"));
    dbcalcCusto_Embalagem = form.calc(custo);
    // "." types the decimal comma.
    dbcalcCusto_Embalagem->setDotAsComma(true);
    // The field is declared on its own because the box below is not a data control; without this
    // pair of manual copies the two would drift apart.
    form.field({"Emitir_Requisicao_Estrados", "Emitir Requisição de Estrados", vx::FieldType::String, 1});
    cbEmitir_Requisicao_Estrados = form.layout().field(QStringLiteral("Emitir Requisição de Estrados"),
                                                       QStringLiteral("cbEmitir_Requisicao_Estrados"), new QComboBox);
    cbEmitir_Requisicao_Estrados->addItems({kEmbalagemSim, kEmbalagemNao});
    form.lookup({"ID_SubGrupo_Produto", "SubGrupo de Produto", vx::FieldType::Integer}, cdsCE_SubGrupo_Produto,
                QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto"));
    form.yesNo({"Embalagem_Disponivel", "Embalagem Disponível", vx::FieldType::String, 1, vx::Required});
    form.stretch();

    // A new packing type starts as available and with pallet requisition, under the company
    // current at that moment.
    cdsPG_Embalagem.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
        d.fieldByName(QStringLiteral("Embalagem_Disponivel"))->setAsString(QStringLiteral("S"));
        d.fieldByName(QStringLiteral("Emitir_Requisicao_Estrados"))->setAsString(QStringLiteral("S"));
    };
    cdsPG_Embalagem.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Requisicao_Estrados(); };
    Abrir_Cadastro("Geral", "dspPG_Embalagem",
                   QStringLiteral("Select * From PG_Embalagem Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual)
                       + QStringLiteral(" Order By ID_Embalagem"));
    // Sets the box once more after opening, which also covers a register with no rows: the box
    // then shows no choice.
    Mostrar_Requisicao_Estrados();
}

// "S" shows "Sim", "N" "Não", anything else no choice.
void TfrmPG_Embalagem::Mostrar_Requisicao_Estrados()
{
    // The field is read only when there is a row to read; otherwise an empty text leads to index
    // -1. A stored "N " is trimmed to "N" and selects index 1.
    const QString valor = cdsPG_Embalagem.active() && !cdsPG_Embalagem.isEmpty()
                              ? cdsPG_Embalagem.fieldByName(QStringLiteral("Emitir_Requisicao_Estrados"))->asString().trimmed()
                              : QString();
    cbEmitir_Requisicao_Estrados->setCurrentIndex(valor == QLatin1String("S") ? 0 : valor == QLatin1String("N") ? 1 : -1);
}

void TfrmPG_Embalagem::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Puts the box in line with the "S" that the new-record handler writes to the field.
    cbEmitir_Requisicao_Estrados->setCurrentText(kEmbalagemSim);
    // The edit was not kept in a member, so it is found by its object name, which is "dbedt"
    // followed by the field name. Renaming the field means changing this text too.
    findChild<QWidget *>(QStringLiteral("dbedtCodigo_Embalagem"))->setFocus();
}

void TfrmPG_Embalagem::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    findChild<QWidget *>(QStringLiteral("dbedtCodigo_Embalagem"))->setFocus();
}

// The pallet box is stored before the record is posted; "Sim" gives "S", "Não" "N", no
// choice leaves the field.
void TfrmPG_Embalagem::btnconfirmarClick()
{
    // Outside editing the field is not touched, and the inherited confirm is called all the same.
    if (Editando()) {
        vx::Field *estrados = cdsPG_Embalagem.fieldByName(QStringLiteral("Emitir_Requisicao_Estrados"));
        if (cbEmitir_Requisicao_Estrados->currentText() == kEmbalagemSim)
            estrados->setAsString(QStringLiteral("S"));
        else if (cbEmitir_Requisicao_Estrados->currentText() == kEmbalagemNao)
            estrados->setAsString(QStringLiteral("N"));
    }
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmPG_Embalagem()
{
    vx::registerWindow<TfrmPG_Embalagem>(QStringLiteral("TfrmPG_Embalagem"));
}
