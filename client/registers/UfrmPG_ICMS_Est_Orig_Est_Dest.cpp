/*
 * Sets up the origin and destination boxes of an ICMS rule and keeps them in step with the editing
 * state and the chosen taxation type. Each country dataset reloads its own state dataset when it
 * scrolls. The button handlers run the base class first, then lock or unlock the lookups and
 * re-evaluate the rate boxes, since both depend on whether the window is still editing afterwards.
 * A change of type passes through Tipo_Tributacao_Alterado, which also clears values that no
 * longer apply.
 */
#include "client/registers/UfrmPG_ICMS_Est_Orig_Est_Dest.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

// The ID_Tipo_Tributacao whose records carry a rate and a reduction; a record with another type,
// or with none, has both cleared when the type changes during editing.
const int Tipo_Tributado = 1;

} // namespace

TfrmPG_ICMS_Est_Orig_Est_Dest::TfrmPG_ICMS_Est_Orig_Est_Dest(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_ICMS_Est_Orig_Est_Dest"));
    setWindowTitle(QStringLiteral("Cadastro de ICMS de Estado-Origem para Estado-Destino"));
    const QString geral = QStringLiteral("Geral");
    // Each side has its own copy of the countries, because a dataset has one current record:
    // choosing the origin country must not move the destination's.
    for (vx::ClientDataSet *pais : {&cdsPais_Origem, &cdsPais_Destino}) {
        Abrir_Tabela(*pais, geral, QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
        pais->setIndexFieldNames(QStringLiteral("Nome_Pais"));
    }
    // The states of every country are loaded at first; a scroll of the country dataset narrows
    // them later.
    for (vx::ClientDataSet *estado : {&cdsEstado_Origem, &cdsEstado_Destino}) {
        Abrir_Tabela(*estado, geral, QStringLiteral("dspPG_Estado"), QStringLiteral("Select * From PG_Estado"));
        estado->setIndexFieldNames(QStringLiteral("Nome_Estado"));
    }
    Abrir_Tabela(cdsPG_Tipo_Tributacao, geral, QStringLiteral("dspPG_Tipo_Tributacao"), QStringLiteral("Select *  From PG_Tipo_Tributacao"));

    // Picking a country offers only its states on that side.
    const auto estadosDoPais = [](vx::ClientDataSet &pais, vx::ClientDataSet &estado) {
        // Attached after the countries were opened above, so that first opening does not filter
        // the states. The captured state dataset is a member of the same window as the country
        // dataset that holds the handler.
        pais.afterScroll = [&estado](vx::ClientDataSet &p) {
            // Without a current country there is no id to filter by, so the state list stays as it
            // was.
            if (p.isEmpty())
                return;
            // For a country with ID_Pais 7 the query ends in "Where ID_Pais = 7".
            Reabrir_Tabela(estado, QStringLiteral("Select *  From PG_Estado  Where ID_Pais = ") +
                                       vx::sqlNumber(p.fieldByName(QStringLiteral("ID_Pais"))->asInteger()));
            // The reopened query has no Order By, so the order by name rests on this index.
            estado.setIndexFieldNames(QStringLiteral("Nome_Estado"));
        };
    };
    estadosDoPais(cdsPais_Origem, cdsEstado_Origem);
    estadosDoPais(cdsPais_Destino, cdsEstado_Destino);

    auto form = Formulario(cdsPG_ICMS_Est_Orig_Est_Dest);
    auto origem = form.row();
    dblkpID_Pais_Origem = origem.lookup({"ID_Pais_Origem", "País de Origem", vx::FieldType::Integer, 0, vx::Required}, cdsPais_Origem,
                                        "ID_Pais", "Nome_Pais");
    dblkpCodigo_Estado_Origem = origem.lookup({"Codigo_Estado_Origem", "Estado de Origem", vx::FieldType::Integer, 0, vx::Required},
                                              cdsEstado_Origem, "Codigo_Estado", "Nome_Estado;Sigla_Estado");
    auto destino = form.row();
    dblkpID_Pais_Destino = destino.lookup({"ID_Pais_Destino", "País de Destino", vx::FieldType::Integer, 0, vx::Required},
                                          cdsPais_Destino, "ID_Pais", "Nome_Pais");
    dblkpCodigo_Estado_Destino = destino.lookup({"Codigo_Estado_Destino", "Estado de Destino", vx::FieldType::Integer, 0, vx::Required},
                                                cdsEstado_Destino, "Codigo_Estado", "Nome_Estado;Sigla_Estado");
    dblkpID_Tipo_Tributacao_ICMS = form.lookup({"ID_Tipo_Tributacao_ICMS", "Tributação ICMS", vx::FieldType::Integer, 0, vx::Required},
                                               cdsPG_Tipo_Tributacao, "ID_Tipo_Tributacao", "Descricao_Tipo_Tributacao");
    auto aliquotas = form.row();
    dbcalcAliquota_ICMS = aliquotas.calc({"Aliquota_ICMS", "ICMS", vx::FieldType::BCD});
    dbcalcPerc_Reducao_ICMS = aliquotas.calc({"Perc_Reducao_ICMS", "Redução ICMS", vx::FieldType::BCD});
    dbcalcAliquota_ICMS_Frete = aliquotas.calc({"Aliquota_ICMS_Frete", "Alíquota ICMS Frete", vx::FieldType::BCD});
    form.stretch();
    // This format belongs to the dataset field and groups thousands; the edit box gets its own
    // ungrouped format below.
    cdsPG_ICMS_Est_Orig_Est_Dest.fieldByName(QStringLiteral("Aliquota_ICMS"))->setDisplayFormat(QStringLiteral("#,##0.00"));
    for (vx::DBCalcEdit *edit : {dbcalcAliquota_ICMS, dbcalcPerc_Reducao_ICMS, dbcalcAliquota_ICMS_Frete})
        edit->setDotAsComma(true);
    dbcalcAliquota_ICMS->setDisplayFormat(QStringLiteral("0.00"));
    // Hooked up once the rate boxes exist, because the handler enables and disables them.
    dblkpID_Tipo_Tributacao_ICMS->onChange = [this] { Tipo_Tributacao_Alterado(); };
    // The window starts outside editing, so the lookups start locked, before the register is
    // opened.
    Travar_Lookups(true);

    Abrir_Cadastro("Geral", "dspPG_ICMS_Estado_Origem_Estado_Destino",
                   "Select *  From PG_ICMS_Est_Orig_Est_Dest  Order By ID_Pais_Origem, Codigo_Estado_Origem,           "
                   "ID_Pais_Destino, Codigo_Estado_Destino");
}

// Covers the four place lookups and the taxation type. The rate boxes are left out, since they
// depend on the type as well and belong to Habilitar_Aliquotas.
void TfrmPG_ICMS_Est_Orig_Est_Dest::Travar_Lookups(bool Travar)
{
    for (vx::DBLookupComboBox *lookup : {dblkpID_Pais_Origem, dblkpCodigo_Estado_Origem, dblkpID_Pais_Destino,
                                         dblkpCodigo_Estado_Destino, dblkpID_Tipo_Tributacao_ICMS})
        lookup->setEnabled(!Travar);
}

// Rate and reduction are asked for only with the taxed type.
void TfrmPG_ICMS_Est_Orig_Est_Dest::Habilitar_Aliquotas()
{
    const vx::Field *tipo = cdsPG_ICMS_Est_Orig_Est_Dest.fieldByName(QStringLiteral("ID_Tipo_Tributacao_ICMS"));
    // Outside editing both boxes are enabled whatever the type. While editing, type 1 enables
    // them, and type 2 or a still empty type on a new record disables them. The freight rate does
    // not depend on the type and is not touched.
    const bool tributado = !Editando() || (!tipo->isNull() && tipo->asInteger() == Tipo_Tributado);
    dbcalcAliquota_ICMS->setEnabled(tributado);
    dbcalcPerc_Reducao_ICMS->setEnabled(tributado);
}

void TfrmPG_ICMS_Est_Orig_Est_Dest::Tipo_Tributacao_Alterado()
{
    // Clearing below writes to the record, so both the window and the dataset must be editing; a
    // change signalled while browsing leaves the stored rates alone.
    if (!Editando() || !cdsPG_ICMS_Est_Orig_Est_Dest.isEditing())
        return;
    const vx::Field *tipo = cdsPG_ICMS_Est_Orig_Est_Dest.fieldByName(QStringLiteral("ID_Tipo_Tributacao_ICMS"));
    // An empty type counts as not taxed. Changing a record from type 1 with a rate of 18 to type 2
    // empties the rate and the reduction, so no old value stays behind in a disabled box; the
    // freight rate is kept.
    if (tipo->isNull() || tipo->asInteger() != Tipo_Tributado) {
        cdsPG_ICMS_Est_Orig_Est_Dest.fieldByName(QStringLiteral("Aliquota_ICMS"))->clear();
        cdsPG_ICMS_Est_Orig_Est_Dest.fieldByName(QStringLiteral("Perc_Reducao_ICMS"))->clear();
    }
    Habilitar_Aliquotas();
}

void TfrmPG_ICMS_Est_Orig_Est_Dest::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Read after the base handler has run: if it did not enter editing, the lookups stay locked.
    Travar_Lookups(!Editando());
    Habilitar_Aliquotas();
    // Comes after the unlocking, because Qt gives no focus to a disabled widget.
    dblkpID_Pais_Origem->setFocus();
}

void TfrmPG_ICMS_Est_Orig_Est_Dest::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Travar_Lookups(!Editando());
    Habilitar_Aliquotas();
    // A change starts at the taxation type, not at the origin country where a new record starts.
    dblkpID_Tipo_Tributacao_ICMS->setFocus();
}

void TfrmPG_ICMS_Est_Orig_Est_Dest::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // If the base class is still editing after the confirmation, the lookups stay open so the user
    // can go on correcting the record.
    if (!Editando()) {
        Travar_Lookups(true);
        Habilitar_Aliquotas();
    }
}

void TfrmPG_ICMS_Est_Orig_Est_Dest::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling locks without asking Editando(), unlike confirming.
    Travar_Lookups(true);
    Habilitar_Aliquotas();
}

// Including and deleting are for the toolbar only.
void TfrmPG_ICMS_Est_Orig_Est_Dest::FormKeyDown(QKeyEvent &Key)
{
    if (Key.modifiers() == Qt::ControlModifier && (Key.key() == Qt::Key_I || Key.key() == Qt::Key_D)) {
        Key.accept();
        return;
    }
    TfrmPadraoCadastro::FormKeyDown(Key);
}

void registerWindows_UfrmPG_ICMS_Est_Orig_Est_Dest()
{
    vx::registerWindow<TfrmPG_ICMS_Est_Orig_Est_Dest>(QStringLiteral("TfrmPG_ICMS_Est_Orig_Est_Dest"));
}
