/*
 * Sets up the common search frame for the CA_Menu table. The constructor describes the table, its
 * criteria and its order to TfrmProcura_Cadastro, which does the searching, and then declares the
 * result's fields; the chosen key arrives through Definir_Resultado.
 */
#include "client/shell/UfrmProcura_Menu.h"

#include "platform/widgets/WindowRegistry.h"

// The entries follow the member order of Definicao. Code 7 alone gives "Where ID_Menu <> 0 And
// ID_Menu = 7 Order By Descricao_Menu".
TfrmProcura_Menu::TfrmProcura_Menu(QWidget *owner)
    : TfrmProcura_Cadastro(owner,
                           {QStringLiteral("frmProcura_Menu"),
                            QStringLiteral("Procura de Menus"),
                            QStringLiteral("CA_Menu"),
                            QStringLiteral("ID_Menu, Nome_Menu, Descricao_Menu"),
                            QStringLiteral("ID_Menu"),
                            QStringLiteral("edtID_Menu"),
                            QStringLiteral("Código Menu"),
                            {QStringLiteral("EditNome_Menu"), QStringLiteral("Nome"), QStringLiteral("Nome_Menu")},
                            {QStringLiteral("EditDescricao_Menu"), QStringLiteral("Descrição"), QStringLiteral("Descricao_Menu")},
                            QStringLiteral("Descricao_Menu")},
                           QStringLiteral("dspCA_Menu"))
{
    cdsProcura.setObjectName(QStringLiteral("cdsCA_Menu"));
    // The names must stay those of the select list; ID_Menu is also the key read on a double
    // click.
    cdsProcura.addField(QStringLiteral("ID_Menu"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Código Menu"));
    cdsProcura.addField(QStringLiteral("Nome_Menu"), vx::FieldType::String, 200)->setDisplayLabel(QStringLiteral("Nome"));
    cdsProcura.addField(QStringLiteral("Descricao_Menu"), vx::FieldType::String, 200)->setDisplayLabel(QStringLiteral("Descrição"));
}

void registerWindows_UfrmProcura_Menu()
{
    vx::registerWindow<TfrmProcura_Menu>(QStringLiteral("TfrmProcura_Menu"));
}
