/*
 * Builds the state register on TfrmPadraoCadastro and adds two things the base handlers are not
 * told about: when the country may be changed, and the free-trade box. The country lookup is
 * enabled while inserting or altering and locked again after a successful save or a cancel. The
 * box is filled from the record by Mostrar and written back by Gravar, so each handler must call
 * them at the right moment.
 */
#include "client/registers/UfrmPG_Estado.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>

namespace {

// The NF-e web services of a state, in the order of the pages.
const char *const kServicosNFe[] = {"ConsultaCadastro", "ConsultaProtocolo", "Inutilizacao", "Autorizacao",
                                    "RetAutorizacao",   "RecepcaoEvento",    "StatusServico"};

} // namespace

TfrmPG_Estado::TfrmPG_Estado(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Estado"));
    setWindowTitle(QStringLiteral("Cadastro de Estados"));
    Atalhos_Somente_Habilitados = true;
    Abrir_Tabela(cdsPG_Pais, QStringLiteral("Geral"), QStringLiteral("dspPG_Pais"), QStringLiteral("Select * From PG_Pais Order By Nome_Pais"));

    auto form = Formulario(cdsPG_Estado);
    dbedtCodigo_Estado = form.edit({"Codigo_Estado", "Código", vx::FieldType::Integer, 0, vx::Required});
    dblkpID_Pais = form.lookup({"ID_Pais", "País", vx::FieldType::Integer, 0, vx::Required}, cdsPG_Pais, "ID_Pais", "Nome_Pais");
    form.edit({"Nome_Estado", "Nome do Estado", vx::FieldType::String, 30, vx::Required});
    form.edit({"Sigla_Estado", "Sigla", vx::FieldType::String, 0, vx::Required})->setCharCase(vx::CharCase::Upper);
    form.edit({"Codigo_Estado_na_Uniao", "Código na União", vx::FieldType::Integer});
    Livre_Comercio.Criar(form);
    auto paginas = form.layout().tabs(QStringLiteral("pcNFe"));
    // The column names are put together from environment and service: "HOMOL" with "Autorizacao"
    // gives NFe_Host_HOMOL_Autorizacao and NFe_Versao_HOMOL_Autorizacao. Two environments by seven
    // services make 28 fields, so changing a string in either list changes the columns addressed.
    for (const auto &[ambiente, titulo] : {std::pair{"HOMOL", "Homologação"}, std::pair{"PRODU", "Produção"}}) {
        vx::FieldForm pagina(paginas.page(QStringLiteral("tbs") + QString::fromLatin1(ambiente), QString::fromUtf8(titulo)), Ds_padrao);
        for (const char *servico : kServicosNFe) {
            const QString sufixo = QString::fromLatin1(ambiente) + u'_' + QString::fromLatin1(servico);
            auto linha = pagina.row();
            linha.edit({QStringLiteral("NFe_Host_") + sufixo, QString::fromLatin1(servico), vx::FieldType::String, 150});
            linha.edit({QStringLiteral("NFe_Versao_") + sufixo, QStringLiteral("Versão"), vx::FieldType::String, 10})
                ->setCharCase(vx::CharCase::Upper);
        }
    }
    form.stretch();
    dblkpID_Pais->setEnabled(false);

    // Set before Abrir_Cadastro so that they are in place when the table opens and the first
    // record shows its free-trade flag.
    cdsPG_Estado.afterScroll = [this](vx::ClientDataSet &ds) { Livre_Comercio.Mostrar(ds); };
    cdsPG_Estado.afterOpen = [this](vx::ClientDataSet &ds) { Livre_Comercio.Mostrar(ds); };
    Abrir_Cadastro("Geral", "dspPG_Estado", "Select * From PG_Estado Order By Codigo_Estado");
}

void TfrmPG_Estado::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    dblkpID_Pais->setEnabled(true);
    Livre_Comercio.Limpar();
    dbedtCodigo_Estado->setFocus();
}

void TfrmPG_Estado::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    dblkpID_Pais->setEnabled(true);
    dblkpID_Pais->setFocus();
}

void TfrmPG_Estado::btnconfirmarClick()
{
    // The box has to reach the record while it is still being edited, hence before the base
    // handler confirms.
    if (Editando())
        Livre_Comercio.Gravar(cdsPG_Estado);
    TfrmPadraoCadastro::btnconfirmarClick();
    // After a failed save the country stays open for correction.
    if (Atualizacao_OK)
        dblkpID_Pais->setEnabled(false);
}

void TfrmPG_Estado::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    dblkpID_Pais->setEnabled(false);
    // Comes after the base handler, so the box shows the record as it stands once the changes are
    // dropped.
    Livre_Comercio.Mostrar(cdsPG_Estado);
}

void registerWindows_UfrmPG_Estado()
{
    vx::registerWindow<TfrmPG_Estado>(QStringLiteral("TfrmPG_Estado"));
}
