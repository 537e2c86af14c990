/*
 * Supplies the delivery address window with its select, its column suffix and its layout, and
 * leaves the rest to the shared base class. A confirmed save goes on to the branch copy, then
 * locks the edit controls and reads the row back.
 */
#include "client/registers/UfrmPG_Terceiro_Entrega.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPG_Terceiro_Entrega::TfrmPG_Terceiro_Entrega(QWidget *owner)
    : TfrmPG_Terceiro_Endereco(owner, QStringLiteral("dspPG_Terceiro_Entrega"),
                               QStringLiteral("Select * From PG_Terceiro_Entrega Where ID_Terceiro = %1"), QStringLiteral("Entrega"))
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Entrega"));
    setWindowTitle(QStringLiteral("Cadastro de Endereço de Entrega"));
    auto form = Formulario(cdsPG_Terceiro_Entrega);
    Campos_Endereco(form, false);
    // The edits are found by object name, such as "dbedtCEP_Entrega", so the address block has to
    // be built before this loop.
    for (const char *campo : {"Endereco_Entrega", "Numero_Entrega", "Complemento_Entrega", "Bairro_Entrega", "CEP_Entrega"})
        Controles_de_Edicao << findChild<vx::DBEdit *>(QStringLiteral("dbedt") + QString::fromLatin1(campo));
    Campos_Contato(form, false, QString());
    Abrir_Endereco();
}

void TfrmPG_Terceiro_Entrega::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    // A refused save ends here, so the branches do not receive an address that was not stored.
    if (!Atualizacao_OK)
        return;
    Copiar_para_Filiais(ID_Terceiro);
    Habilitar_Edicao(false);
    // The saved address again, as the server holds it.
    Reabrir_Tabela(cdsPG_Terceiro_Entrega, Sentenca_SQL_Atual);
    cdsPG_Terceiro_Entrega.locate(QStringLiteral("ID_Terceiro"), vx::Value(ID_Terceiro));
}

void registerWindows_UfrmPG_Terceiro_Entrega()
{
    vx::registerWindow<TfrmPG_Terceiro_Entrega>(QStringLiteral("TfrmPG_Terceiro_Entrega"));
}
