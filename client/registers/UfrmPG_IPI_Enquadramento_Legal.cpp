/*
 * Edits the IPI legal framework codes, reusing the group picker and description functions of the
 * IPI CST register. The record holds the type and group ids, and the window shows their
 * descriptions in separate text boxes. Both a pick and a move to another record therefore end in
 * Mostrar_Descricoes, which reads the ids again.
 */
#include "client/registers/UfrmPG_IPI_Enquadramento_Legal.h"

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmPG_IPI_CST.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

TfrmPG_IPI_Enquadramento_Legal::TfrmPG_IPI_Enquadramento_Legal(QWidget *owner) : TfrmCadastro_CST(owner)
{
    setObjectName(QStringLiteral("frmPG_IPI_Enquadramento_Legal"));
    setWindowTitle(QStringLiteral("Cadastro de Enquadramento Legal IPI"));
    auto form = Formulario(cdsPG_IPI_Enquadramento_Legal);
    form.edit({"Codigo_Enquadramento_Legal_IPI", "Código", vx::FieldType::Integer, 0, vx::Required});
    // Neither id is marked required here; the picker writes them both.
    form.field({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer});
    form.field({"ID_IPI_CST_Grupo", "Grupo CST IPI", vx::FieldType::Integer});
    auto &layout = form.layout();
    edtTipo_Tributacao = Texto_Descricao(layout, QStringLiteral("Tipo Tributação"), QStringLiteral("edtTipo_Tributacao"));
    auto linha = layout.row();
    edtIPI_CST_Grupo = Texto_Descricao(linha, QStringLiteral("Grupo CST IPI"), QStringLiteral("edtIPI_CST_Grupo"));
    // One button under two pointers: the inherited Botao_Arvore and this class's own member.
    Botao_Arvore = btnArvore_IPI_CST_Grupo =
        linha.button(QStringLiteral("btnArvore_IPI_CST_Grupo"), QStringLiteral("..."), [this] { btnArvore_IPI_CST_GrupoClick(); });
    form.memo({"Descr_Enquadramento_Legal_IPI", "Descrição", vx::FieldType::String, 500});
    Mostrar_ao_Navegar(cdsPG_IPI_Enquadramento_Legal);
    Abrir_Cadastro("Geral", "dspPG_IPI_Enquadramento_Legal", "Select *  From PG_IPI_Enquadramento_Legal ", Somente_Mensagem_Padrao);
}

void TfrmPG_IPI_Enquadramento_Legal::btnArvore_IPI_CST_GrupoClick()
{
    // Ds_padrao is the source the pick is written through, and the function puts it into editing
    // itself once a group is chosen.
    Escolher_Grupo_IPI_do_Registro(this, Ds_padrao);
    Mostrar_Descricoes();
}

// The base version is not called, unlike in the IPI CST register: this constructor sets up no
// entry or exit choice, and the two descriptions are what gets refreshed.
void TfrmPG_IPI_Enquadramento_Legal::Mostrar_Descricoes()
{
    Mostrar_Grupo_IPI_do_Registro(cdsPG_IPI_Enquadramento_Legal, edtTipo_Tributacao, edtIPI_CST_Grupo);
}

void registerWindows_UfrmPG_IPI_Enquadramento_Legal()
{
    vx::registerWindow<TfrmPG_IPI_Enquadramento_Legal>(QStringLiteral("TfrmPG_IPI_Enquadramento_Legal"));
}
