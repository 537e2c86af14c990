/*
 * Runs two TSituacao_Tributaria blocks, Estadual and Interestadual, over the one main dataset of a
 * register form. Criar_Situacao_Tributaria creates them and must run before the buttons or the
 * check are used, as those dereference both pointers. From then on a scroll redraws the blocks,
 * the button handlers call the base and then switch both blocks on or off, and confirm has to pass
 * Verificar_Situacao_Tributaria before the base handler runs.
 */
#include "client/registers/Cadastro_Situacao_Tributaria.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Dialogs.h"

TfrmCadastro_Situacao_Tributaria::TfrmCadastro_Situacao_Tributaria(QWidget *owner) : TfrmPadraoCadastro(owner) {}

void TfrmCadastro_Situacao_Tributaria::Criar_Situacao_Tributaria(vx::FormBuilder layout)
{
    auto colunas = layout.row();
    auto estadual = vx::FormBuilder(colunas.add(QStringLiteral("pnlEstadual"), new QWidget));
    auto interestadual = vx::FormBuilder(colunas.add(QStringLiteral("pnlInterestadual"), new QWidget));
    // The field names go by position, and Verificar_Situacao_Tributaria reads them back through
    // Campos(), so a swapped pair here would also make the check look at the wrong column.
    Estadual = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, estadual,
        Campos_Situacao_Tributaria{QStringLiteral("Estadual"), QStringLiteral("ID_Tipo_Tributacao_IPI"), QStringLiteral("ID_IPI_CST_Grupo"),
                                   QStringLiteral("Codigo_Enquadramento_Legal_IPI"), QStringLiteral("ID_Tipo_Tributacao_ICMS"),
                                   QStringLiteral("Codigo_ICMS_CST"), QStringLiteral("ID_PIS_COFINS_CST_Grupo")});
    Interestadual = std::make_unique<TSituacao_Tributaria>(
        this, Ds_padrao, interestadual,
        Campos_Situacao_Tributaria{QStringLiteral("Interestadual"), QStringLiteral("Interest_ID_Tipo_Trib_IPI"),
                                   QStringLiteral("Interest_ID_IPI_CST_Grupo"), QStringLiteral("Interest_CEnquadr_Legal_IPI"),
                                   QStringLiteral("Interest_ID_Tipo_Trib_ICMS"), QStringLiteral("Interest_Codigo_ICMS_CST"),
                                   QStringLiteral("Interest_ID_PIS_COFINS_CST_Grupo")});
    // Set after both blocks exist because the handler dereferences them; it replaces an
    // afterScroll put on the main dataset earlier.
    Tabela_Padrao().afterScroll = [this](vx::ClientDataSet &) {
        Estadual->Mostrar();
        Interestadual->Mostrar();
    };
}

void TfrmCadastro_Situacao_Tributaria::Habilitar_Situacao_Tributaria(bool Habilitar)
{
    Estadual->Habilitar(Habilitar);
    Interestadual->Habilitar(Habilitar);
}

QString TfrmCadastro_Situacao_Tributaria::Verificar_Situacao_Tributaria() const
{
    const vx::ClientDataSet &ds = Tabela_Padrao();
    // Null, zero and negative all count as missing: 0 fails, 1 passes.
    const auto semCodigo = [&ds](const QString &campo) {
        const vx::Field *f = ds.fieldByName(campo);
        return f->isNull() || f->asInteger() <= 0;
    };
    // The ICMS code is tested as text, since a code such as "00" is filled in although its number
    // is 0.
    const auto emBranco = [&ds](const QString &campo) { return ds.fieldByName(campo)->asString().trimmed().isEmpty(); };
    const Campos_Situacao_Tributaria &e = Estadual->Campos();
    const Campos_Situacao_Tributaria &i = Interestadual->Campos();
    if (semCodigo(e.ID_IPI_CST_Grupo))
        return QStringLiteral("Favor Informar o Tipo Tributação/CST IPI - Estadual");
    if (semCodigo(i.ID_Tipo_Tributacao_IPI))
        return QStringLiteral("Favor Informar o Tipo Tributação/CST IPI - Interestadual");
    if (emBranco(e.Codigo_ICMS_CST))
        return QStringLiteral("Favor Informar o Tipo Tributação/CST ICMS - Estadual");
    if (emBranco(i.Codigo_ICMS_CST))
        return QStringLiteral("Favor Informar o Tipo Tributação/CST ICMS - Interestadual");
    if (semCodigo(e.ID_PIS_COFINS_CST_Grupo))
        return QStringLiteral("Favor Informar o CST PIS COFINS - Estadual");
    if (semCodigo(i.ID_PIS_COFINS_CST_Grupo))
        return QStringLiteral("Favor Informar o CST PIS COFINS - Interestadual");
    return {};
}

void TfrmCadastro_Situacao_Tributaria::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // Editando() is asked after the base call, so an insert that did not start leaves the blocks
    // off.
    Habilitar_Situacao_Tributaria(Editando());
}

void TfrmCadastro_Situacao_Tributaria::btnAlterarClick()
{
    TfrmPadraoCadastro::btnAlterarClick();
    Habilitar_Situacao_Tributaria(Editando());
}

void TfrmCadastro_Situacao_Tributaria::btnconfirmarClick()
{
    // The check below reads the dataset, so Gravar_Controle_Atual comes first, and a false answer
    // from it ends the confirm.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    if (const QString falta = Verificar_Situacao_Tributaria(); !falta.isEmpty()) {
        vx::information(falta);
        return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    // A failed save keeps both blocks enabled so the record can still be corrected.
    if (Atualizacao_OK)
        Habilitar_Situacao_Tributaria(false);
}

void TfrmCadastro_Situacao_Tributaria::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    Habilitar_Situacao_Tributaria(false);
    // Called directly, so the descriptions follow the restored record even when the cancel causes
    // no scroll.
    Estadual->Mostrar();
    Interestadual->Mostrar();
}

void TfrmCadastro_Situacao_Tributaria::btnExcluirClick()
{
    TfrmPadraoCadastro::btnExcluirClick();
    Habilitar_Situacao_Tributaria(false);
}
