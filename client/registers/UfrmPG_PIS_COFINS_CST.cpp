/*
 * Builds the window that maintains the PIS/COFINS tax situation codes on top of the shared CST
 * register. The constructor declares the fields, hooks up the group picker and opens the table.
 * The record stores just the group's id, and its text goes to a plain edit, so Mostrar_Descricoes
 * has to rewrite that text after the group changes.
 */
#include "client/registers/UfrmPG_PIS_COFINS_CST.h"

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmArvore_PIS_COFINS_CST_Grupo.h"
#include "client/shell/Consultas.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_PIS_COFINS_CST::TfrmPG_PIS_COFINS_CST(QWidget *owner) : TfrmCadastro_CST(owner)
{
    setObjectName(QStringLiteral("frmPG_PIS_COFINS_CST"));
    setWindowTitle(QStringLiteral("Cadastro de CST PIS COFINS"));
    auto form = Formulario(cdsPG_PIS_COFINS_CST);
    form.field({"ID_PIS_COFINS_CST_Grupo", "Grupo CST PIS COFINS", vx::FieldType::Integer});
    auto &layout = form.layout();
    auto linha = layout.row();
    edtPIS_COFINS_CST_Grupo = Texto_Descricao(linha, QStringLiteral("Grupo CST PIS COFINS"), QStringLiteral("edtPIS_COFINS_CST_Grupo"));
    Botao_Arvore = btnArvore_PIS_COFINS_CST_Grupo = linha.button(QStringLiteral("btnArvore_PIS_COFINS_CST_Grupo"), QStringLiteral("..."),
                                                                 [this] { btnArvore_PIS_COFINS_CST_GrupoClick(); });
    Escolha_Entrada_Saida(form);
    form.edit({"Codigo_PIS_COFINS_CST", "Código CST", vx::FieldType::FixedString, 2, vx::Required});
    form.edit({"Descricao_PIS_COFINS_CST", "Descrição", vx::FieldType::String, 50});
    form.stretch();
    Mostrar_ao_Navegar(cdsPG_PIS_COFINS_CST);
    // Comes after the fields and the group edit are created, because Mostrar_Descricoes
    // dereferences that edit and finds the group field by name.
    Abrir_Cadastro("Geral", "dspPG_PIS_COFINS_CST", "Select *  From PG_PIS_COFINS_CST ", Somente_Mensagem_Padrao);
}

void TfrmPG_PIS_COFINS_CST::btnArvore_PIS_COFINS_CST_GrupoClick()
{
    int grupo = 0;
    // The picker fills grupo by reference. When it returns false the record is not put into edit
    // mode and keeps its group.
    if (TfrmArvore_PIS_COFINS_CST_Grupo::Escolher(this, grupo)) {
        Ds_padrao.edit();
        cdsPG_PIS_COFINS_CST.fieldByName(QStringLiteral("ID_PIS_COFINS_CST_Grupo"))->setAsInteger(grupo);
    }
    Mostrar_Descricoes();
}

void TfrmPG_PIS_COFINS_CST::Mostrar_Descricoes()
{
    TfrmCadastro_CST::Mostrar_Descricoes();
    // With the table closed the id passed is 0 and the field is not read.
    edtPIS_COFINS_CST_Grupo->setText(Retornar_Descricao_PIS_COFINS_CST_Grupo(
        cdsPG_PIS_COFINS_CST.active() ? int(cdsPG_PIS_COFINS_CST.fieldByName(QStringLiteral("ID_PIS_COFINS_CST_Grupo"))->asInteger()) : 0));
}

void registerWindows_UfrmPG_PIS_COFINS_CST()
{
    vx::registerWindow<TfrmPG_PIS_COFINS_CST>(QStringLiteral("TfrmPG_PIS_COFINS_CST"));
}
