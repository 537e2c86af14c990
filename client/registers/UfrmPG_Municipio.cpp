/*
 * Edits municipalities, with a state list that follows the record's country and a free-trade box
 * handled apart from the bound fields. Data changes on the register's source lead to
 * Carregar_Estados_do_Pais, which queries again when the country differs from the one last loaded.
 * Livre_Comercio is shown on scroll, open and cancel, and written back just before the base class
 * confirms. The country and state lookups are open during editing and locked otherwise.
 */
#include "client/registers/UfrmPG_Municipio.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Municipio::TfrmPG_Municipio(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Municipio"));
    setWindowTitle(QStringLiteral("Cadastro de Municípios"));
    Atalhos_Somente_Habilitados = true;
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));
    Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                 QStringLiteral("Select * From PG_Estado Order By Sigla_Estado"));

    auto form = Formulario(cdsPG_Municipio);
    dbedtID_Municipio = form.edit({"ID_Municipio", "Código", vx::FieldType::Integer, 0, vx::Required});
    dblkpID_Pais = form.lookup({"ID_Pais", "País", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Pais, "ID_Pais", "Nome_Pais");
    dblkpCodigo_Estado = form.lookup({"Codigo_Estado", "Estado", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Estado,
                                     "Codigo_Estado", "Sigla_Estado;Nome_Estado");
    vx::onFocusIn(dblkpCodigo_Estado, [this] { dblkpCodigo_EstadoEnter(); });
    form.edit({"Nome_Municipio", "Nome do Município", vx::FieldType::String});
    form.edit({"Codigo_Municipio_na_Uniao", "Código na União", vx::FieldType::Integer});
    Livre_Comercio.Criar(form);
    form.stretch();
    Habilitar_Controles(false);

    // The state box follows the municipality's country.
    Ds_padrao.onDataChange = [this](vx::Field *f) {
        // This handler takes the event over, so the base class's own handling is called from here
        // to keep it working.
        Ds_padraoDataChange(f);
        // A change without a field stands for more than one column, so the country is checked then
        // too; a change of the name alone loads nothing.
        if (!f || f->fieldName() == QLatin1String("ID_Pais"))
            Carregar_Estados_do_Pais();
    };
    cdsPG_Municipio.afterScroll = [this](vx::ClientDataSet &ds) { Livre_Comercio.Mostrar(ds); };
    // Opening is hooked as well as scrolling, so the box matches the first record shown.
    cdsPG_Municipio.afterOpen = [this](vx::ClientDataSet &ds) { Livre_Comercio.Mostrar(ds); };
    Tabela_Padrao().setColumnLabels({{"Codigo_Municipio_IBGE", "Código IBGE"}});
    // Opened after the handlers are in place, so they take part in the first load.
    Abrir_Cadastro("Geral", "dspPG_Municipio", "Select * From PG_Municipio");
}

void TfrmPG_Municipio::Carregar_Estados_do_Pais()
{
    if (!cdsPG_Municipio.active() || cdsPG_Municipio.isEmpty())
        return;
    const vx::Field *pais = cdsPG_Municipio.fieldByName(QStringLiteral("ID_Pais"));
    // An empty country keeps the list already loaded, and an unchanged one saves a query: moving
    // between two municipalities of country 7 loads its states once. The member starts at -1, so
    // the first country with another id loads its states.
    if (pais->isNull() || pais->asInteger() == Pais_dos_Estados_)
        return;
    // Stored before the reload, so a data change arriving during it finds the same country and
    // returns.
    Pais_dos_Estados_ = pais->asInteger();
    Reabrir_Tabela(cdsPG_Estado, QStringLiteral("Select * From PG_Estado Where ID_Pais = ") + vx::sqlNumber(Pais_dos_Estados_));
}

void TfrmPG_Municipio::dblkpCodigo_EstadoEnter()
{
    // Passes when not editing or when a country is set; otherwise the user is sent back to the
    // country box.
    if (!Editando() || !cdsPG_Municipio.fieldByName(QStringLiteral("ID_Pais"))->isNull())
        return;
    vx::information(QStringLiteral("Deve selecionar um País!"));
    dblkpID_Pais->setFocus();
}

void TfrmPG_Municipio::Habilitar_Controles(bool Ativar)
{
    dblkpID_Pais->setEnabled(Ativar);
    dblkpCodigo_Estado->setEnabled(Ativar);
}

void TfrmPG_Municipio::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    Habilitar_Controles(true);
    // The free-trade box is not one of the bound fields, so a new record has to reset it here.
    Livre_Comercio.Limpar();
    dbedtID_Municipio->setFocus();
}

void TfrmPG_Municipio::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Controles(true);
    dblkpID_Pais->setFocus();
}

void TfrmPG_Municipio::btnconfirmarClick()
{
    // Must come before the base class confirms, so the free-trade value is in the record when it
    // is saved.
    if (Editando())
        Livre_Comercio.Gravar(cdsPG_Municipio);
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed update the lookups stay open for correction.
    if (Atualizacao_OK)
        Habilitar_Controles(false);
}

void TfrmPG_Municipio::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Controles(false);
    // Shown again after the base class has cancelled, so the box drops the abandoned choice and
    // follows the record now current.
    Livre_Comercio.Mostrar(cdsPG_Municipio);
}

void registerWindows_UfrmPG_Municipio()
{
    vx::registerWindow<TfrmPG_Municipio>(QStringLiteral("TfrmPG_Municipio"));
}
