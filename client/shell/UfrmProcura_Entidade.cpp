/*
 * Sets up the common search frame for the CA_Entidade table. The constructor hands the table,
 * columns, criteria and order to TfrmProcura_Cadastro, which builds the select and runs the
 * filter, and then declares the fields of the result. The key of the chosen row comes back through
 * Definir_Resultado.
 */
#include "client/shell/UfrmProcura_Entidade.h"

#include "platform/widgets/WindowRegistry.h"

// The order of the entries is that of Definicao's members. A text in the login box alone gives a
// Where with "ID_Entidade <> 0" and a like on Login_Entidade, ordered by Descricao_Entidade.
TfrmProcura_Entidade::TfrmProcura_Entidade(QWidget *owner)
    : TfrmProcura_Cadastro(owner,
                           {QStringLiteral("frmProcura_Entidade"),
                            QStringLiteral("Procura de Entidades"),
                            QStringLiteral("CA_Entidade"),
                            QStringLiteral("ID_Entidade, Descricao_Entidade, Login_Entidade, Possui_Correio_Interno"),
                            QStringLiteral("ID_Entidade"),
                            QStringLiteral("edtID_Entidade"),
                            QStringLiteral("Entidade"),
                            {QStringLiteral("EditDescricao_Entidade"), QStringLiteral("Descrição"), QStringLiteral("Descricao_Entidade")},
                            {QStringLiteral("EditLogin_Entidade"), QStringLiteral("Login"), QStringLiteral("Login_Entidade")},
                            QStringLiteral("Descricao_Entidade")},
                           QStringLiteral("dspCA_Entidade"))
{
    cdsProcura.setObjectName(QStringLiteral("cdsCA_Entidade"));
    // These fields match the select list above one for one; change both together.
    cdsProcura.addField(QStringLiteral("ID_Entidade"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Entidade"));
    cdsProcura.addField(QStringLiteral("Descricao_Entidade"), vx::FieldType::String, 60)->setDisplayLabel(QStringLiteral("Descrição"));
    cdsProcura.addField(QStringLiteral("Login_Entidade"), vx::FieldType::String, 30)->setDisplayLabel(QStringLiteral("Login"));
    cdsProcura.addField(QStringLiteral("Possui_Correio_Interno"), vx::FieldType::String, 1)
        ->setDisplayLabel(QStringLiteral("Possui Correio Interno"));
}

void registerWindows_UfrmProcura_Entidade()
{
    vx::registerWindow<TfrmProcura_Entidade>(QStringLiteral("TfrmProcura_Entidade"));
}
