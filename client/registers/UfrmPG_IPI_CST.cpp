/*
 * Edits the IPI codes and provides two free functions that the legal framework register uses too.
 * One writes the picked taxation type and group ids into the current record, the other turns the
 * record's ids into readable text. The text boxes are filled by code, so they are refreshed after
 * a pick and through Mostrar_ao_Navegar's hook on the dataset.
 */
#include "client/registers/UfrmPG_IPI_CST.h"

#include "client/registers/Bloco_Situacao_Tributaria.h"
#include "client/registers/UfrmArvore_IPI_CST_Grupo.h"
#include "client/shell/Consultas.h"

#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

void Escolher_Grupo_IPI_do_Registro(QWidget *janela, vx::DataSource &fonte)
{
    int tipo = 0, grupo = 0;
    // Leaves before edit(), so closing the picker without a choice does not put the record into
    // editing.
    if (!TfrmArvore_IPI_CST_Grupo::Escolher(janela, tipo, grupo))
        return;
    fonte.edit();
    // Type and group are written as a pair, because a group's description is looked up by both
    // ids.
    fonte.dataSet()->fieldByName(QStringLiteral("ID_Tipo_Tributacao"))->setAsInteger(tipo);
    fonte.dataSet()->fieldByName(QStringLiteral("ID_IPI_CST_Grupo"))->setAsInteger(grupo);
}

void Mostrar_Grupo_IPI_do_Registro(vx::ClientDataSet &tabela, QLineEdit *tipo, QLineEdit *grupo)
{
    // With the table closed both ids count as 0, so no field is read and the texts can still be
    // set.
    const auto valor = [&](const char *campo) {
        return tabela.active() ? int(tabela.fieldByName(QString::fromLatin1(campo))->asInteger()) : 0;
    };
    tipo->setText(Retornar_Descricao_Tipo_Tributacao(valor("ID_Tipo_Tributacao")));
    grupo->setText(Retornar_Descricao_IPI_CST_Grupo(valor("ID_Tipo_Tributacao"), valor("ID_IPI_CST_Grupo")));
}

TfrmPG_IPI_CST::TfrmPG_IPI_CST(QWidget *owner) : TfrmCadastro_CST(owner)
{
    setObjectName(QStringLiteral("frmPG_IPI_CST"));
    setWindowTitle(QStringLiteral("Cadastro de CST IPI"));
    auto form = Formulario(cdsPG_IPI_CST);
    // These two ids are filled in by the group picker; the texts created further down show their
    // descriptions.
    form.field({"ID_Tipo_Tributacao", "Tipo Tributação", vx::FieldType::Integer});
    form.field({"ID_IPI_CST_Grupo", "Grupo CST IPI", vx::FieldType::Integer});
    Escolha_Entrada_Saida(form);
    form.edit({"Codigo_IPI_CST", "Código CST", vx::FieldType::Integer, 0, vx::Required});
    form.edit({"Descricao_IPI_CST", "Descrição", vx::FieldType::String, 100});
    auto &layout = form.layout();
    edtTipo_Tributacao = Texto_Descricao(layout, QStringLiteral("Tipo Tributação"), QStringLiteral("edtTipo_Tributacao"));
    auto linha = layout.row();
    edtIPI_CST_Grupo = Texto_Descricao(linha, QStringLiteral("Grupo CST IPI"), QStringLiteral("edtIPI_CST_Grupo"));
    // The button is also stored in the inherited Botao_Arvore, which gives the base class access
    // to it.
    Botao_Arvore = btnArvore_IPI_CST_Grupo =
        linha.button(QStringLiteral("btnArvore_IPI_CST_Grupo"), QStringLiteral("..."), [this] { btnArvore_IPI_CST_GrupoClick(); });
    form.stretch();
    Mostrar_ao_Navegar(cdsPG_IPI_CST);
    Abrir_Cadastro("Geral", "dspPG_IPI_CST", "Select *  From PG_IPI_CST ", Somente_Mensagem_Padrao);
}

void TfrmPG_IPI_CST::btnArvore_IPI_CST_GrupoClick()
{
    Escolher_Grupo_IPI_do_Registro(this, Ds_padrao);
    // The pick changes ids in the record, not the texts, so they are filled again here; after a
    // cancelled pick they come out the same.
    Mostrar_Descricoes();
}

void TfrmPG_IPI_CST::Mostrar_Descricoes()
{
    TfrmCadastro_CST::Mostrar_Descricoes();
    Mostrar_Grupo_IPI_do_Registro(cdsPG_IPI_CST, edtTipo_Tributacao, edtIPI_CST_Grupo);
}

void registerWindows_UfrmPG_IPI_CST()
{
    vx::registerWindow<TfrmPG_IPI_CST>(QStringLiteral("TfrmPG_IPI_CST"));
}
