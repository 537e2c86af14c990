/*
 * Lets the user pick a carrier, a truck type and two costs, lists the matching freight rows and
 * sends the server one command that swaps the old cost for the new. ID_Transportadora, the truck
 * type list and the current cost are the shared state: Carregar_Grid builds the grid's select from
 * them, and the update handler checks the same three before it sends anything. The grid reloads
 * when the carrier, the truck type or the current cost changes, and again after an accepted
 * update. Zero stands for "not chosen" or "not typed" in all of them.
 */
#include "client/registers/UfrmPG_Atualizacao_Custo_Frete_por_Transportadora.h"

#include "client/registers/Frete.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

TfrmPG_Atualizacao_Custo_Frete_por_Transportadora::TfrmPG_Atualizacao_Custo_Frete_por_Transportadora(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Atualizacao_Custo_Frete_por_Transportadora"));
    setWindowTitle(QStringLiteral("Atualização de Custo de Frete por Transportadora"));
    resize(900, 520);
    Abrir_Tabela(cdsPG_Tipo_Caminhao, QStringLiteral("Geral"), QStringLiteral("dspPG_Tipo_Caminhao"),
                 QStringLiteral("Select *  From PG_Tipo_Caminhao"));

    // The fields match the seven columns of the select in Carregar_Grid by name; a column added
    // there needs its field here, and a grid column below if it is to be seen.
    vx::declareFields(cdsPG_Transportadora_Valor_Frete,
                      {{"Descricao_Tipo_Transporte", "Tipo de Transporte", vx::FieldType::String, 50},
                       {"Descr_Tipo_Operacao_Transporte", "Tipo de Operação de Transporte", vx::FieldType::String, 50},
                       {"Descricao_SubGrupo_Produto", "SubGrupo Produto", vx::FieldType::String, 30},
                       {"Nome_Pais", "Pais", vx::FieldType::String, 50},
                       {"Nome_Estado", "Estado", vx::FieldType::String, 30},
                       {"Nome_Municipio", "Município", vx::FieldType::String, 60},
                       {"Custo_Unitario_por_Tonelada", "Custo Unitário por Tonelada", vx::FieldType::BCD}});
    vx::Field *custo = cdsPG_Transportadora_Valor_Frete.fieldByName(QStringLiteral("Custo_Unitario_por_Tonelada"));
    custo->setPrecision(18, 2);
    custo->setDisplayFormat(QStringLiteral("0.00"));
    // Only the connection and provider are set here; the select comes from Carregar_Grid once a
    // carrier and a truck type are known.
    cdsPG_Transportadora_Valor_Frete.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspPG_Transportadora_Valor_Frete"));
    dsPG_Transportadora_Valor_Frete.setDataSet(&cdsPG_Transportadora_Valor_Frete);
    dsPG_Transportadora_Valor_Frete.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto transportadora = form.group(QStringLiteral("gbTransportadora"), QStringLiteral("Transportadora"));
    auto nome = transportadora.row();
    edtNome_Transportadora = nome.add(QStringLiteral("edtNome_Transportadora"), new QLineEdit, QStringLiteral("Transportadora"));
    edtCNPJ_CPF_Transportadora = nome.add(QStringLiteral("edtCNPJ_CPF_Transportadora"), new QLineEdit, QStringLiteral("CNPJ"));
    Somente_Leitura_Frete(edtNome_Transportadora);
    Somente_Leitura_Frete(edtCNPJ_CPF_Transportadora);
    btnProcura_Transportadora =
        nome.button(QStringLiteral("btnProcura_Transportadora"), QStringLiteral("..."), [this] { btnProcura_TransportadoraClick(); });
    dblkpTipo_Caminhao = transportadora.field(QStringLiteral("Tipo de Caminhão"), QStringLiteral("dblkpTipo_Caminhao"), new vx::DBLookupComboBox);
    dblkpTipo_Caminhao->setListSource(&cdsPG_Tipo_Caminhao);
    dblkpTipo_Caminhao->setLookupField(QStringLiteral("ID_Tipo_Caminhao"));
    dblkpTipo_Caminhao->setLookupDisplay(QStringLiteral("Descricao_Tipo_Caminhao"));
    // Picking another truck type reloads at once; without a carrier the reload does nothing.
    dblkpTipo_Caminhao->onChange = [this] { Carregar_Grid(); };

    grdRegistros_Existentes = form.group(QStringLiteral("gbRegistros_Existentes"), QStringLiteral("Registros Existentes"))
                                  .add(QStringLiteral("grdRegistros_Existentes"), new vx::DBGrid(&dsPG_Transportadora_Valor_Frete),
                                       QStringLiteral("Registros Existentes"));
    grdRegistros_Existentes->setReadOnly(true);
    grdRegistros_Existentes->setColumns({{QStringLiteral("Descr_Tipo_Operacao_Transporte"), QStringLiteral("Tipo de Operação de Transporte")},
                                         {QStringLiteral("Descricao_SubGrupo_Produto"), QStringLiteral("SubGrupo Produto")},
                                         {QStringLiteral("Nome_Municipio"), QStringLiteral("Município")},
                                         {QStringLiteral("Custo_Unitario_por_Tonelada"), QStringLiteral("Custo Unitário por Tonelada")},
                                         {QStringLiteral("Nome_Pais"), QStringLiteral("Pais")},
                                         {QStringLiteral("Nome_Estado"), QStringLiteral("Estado")},
                                         {QStringLiteral("Descricao_Tipo_Transporte"), QStringLiteral("Tipo de Transporte")}});

    auto custos = form.group(QStringLiteral("gbCusto_Frete"), QStringLiteral("Custo de Frete")).row();
    edtCusto_Atual = custos.field(QStringLiteral("Atual"), QStringLiteral("edtCusto_Atual"), new vx::DBCalcEdit);
    edtCusto_Novo = custos.field(QStringLiteral("Novo Custo"), QStringLiteral("edtCusto_Novo"), new vx::DBCalcEdit);
    // Both costs start at zero, which Carregar_Grid reads as "no cost filter" and the update
    // handler refuses as not filled in.
    for (vx::DBCalcEdit *e : {edtCusto_Atual, edtCusto_Novo}) {
        e->setDisplayFormat(QStringLiteral(",0.00"));
        e->setValue(vx::Decimal());
    }
    // Leaving the current cost narrows the grid to the rows at that cost, or shows them all again
    // when it was put back to zero. The new cost has no such handler because it plays no part in
    // the select.
    vx::onFocusOut(edtCusto_Atual, [this] { Carregar_Grid(); });
    btnAtualizar_Custo_Frete = custos.button(QStringLiteral("btnAtualizar_Custo_Frete"), QStringLiteral("Atualizar Custo Frete"),
                                             [this] { btnAtualizar_Custo_FreteClick(); });
    // Keeps Enter in one of the fields from starting the update.
    btnAtualizar_Custo_Frete->setAutoDefault(false);
}

// Turns an empty choice into 0, so callers test for "no truck type" with <= 0 and never meet a
// null.
qint64 TfrmPG_Atualizacao_Custo_Frete_por_Transportadora::Tipo_Caminhao() const
{
    const vx::Value tipo = dblkpTipo_Caminhao->keyValue();
    return tipo.isNull() ? 0 : tipo.toInt();
}

// Rebuilds the select from the current choices and reopens the grid's dataset. It returns silently
// while the carrier or the truck type is missing, so any change handler may call it in any order;
// the grid then keeps what it had.
void TfrmPG_Atualizacao_Custo_Frete_por_Transportadora::Carregar_Grid()
{
    if (ID_Transportadora <= 0 || Tipo_Caminhao() <= 0)
        return;
    // Takes over text still being typed in the box, because the reload can come from the carrier
    // button or the truck type list as well as from leaving this field.
    edtCusto_Atual->commit();
    // The names come from six joined tables, and a freight row appears only if it has a match in
    // each of them. States are matched by country and code, municipalities by country, state and
    // id, so a code used again in another country does not multiply the rows.
    sSQL = QStringLiteral("Select B.Descricao_Tipo_Transporte, C.Descr_Tipo_Operacao_Transporte,        D.Descricao_SubGrupo_Produto, "
                          "E.Nome_Pais, F.Nome_Estado,        G.Nome_Municipio, A.Custo_Unitario_por_Tonelada  "
                          "From PG_Transportadora_Valor_Frete A, PG_Tipo_Transporte B,       PG_Tipo_Operacao_Transporte C, "
                          "CE_SubGrupo_Produto D,       PG_Pais E, PG_Estado F, PG_Municipio G  "
                          "Where B.ID_Tipo_Transporte = A.ID_Tipo_Transporte   and C.ID_Tipo_Operacao_Transporte = A.ID_Tipo_Operacao_Transporte "
                          "   and D.ID_SubGrupo_Produto = A.ID_SubGrupo_Produto    and E.ID_Pais = A.ID_Pais    and F.ID_Pais = A.ID_Pais "
                          "   and F.Codigo_Estado = A.Codigo_Estado    and G.ID_Pais = A.ID_Pais    and G.Codigo_Estado = A.Codigo_Estado "
                          "   and G.ID_Municipio = A.ID_Municipio    and A.ID_Transportadora = ")
           + vx::sqlNumber(ID_Transportadora) + QStringLiteral("   and A.ID_Tipo_Caminhao = ") + vx::sqlNumber(Tipo_Caminhao());
    const vx::Decimal atual = edtCusto_Atual->value();
    // With 85.50 typed, only the rows costing exactly 85.50 are listed; with zero the condition is
    // left out and all costs of the carrier and truck type appear.
    if (atual > 0)
        sSQL += QStringLiteral(" and A.Custo_Unitario_por_Tonelada = ") + vx::sqlNumber(atual.normalized());
    sSQL += QStringLiteral(" Order By C.ID_Tipo_Operacao_Transporte, G.ID_Pais, ")
            + QStringLiteral("          G.Codigo_Estado, G.ID_Municipio, D.ID_SubGrupo_Produto");
    // sSQL is complete by now, ordering included; it is a member, so the last select can still be
    // read after the load.
    Reabrir_Tabela(cdsPG_Transportadora_Valor_Frete, sSQL);
    // The message also comes when rows exist but none has the cost typed, as the filter is part of
    // the select.
    if (cdsPG_Transportadora_Valor_Frete.isEmpty())
        vx::information(QStringLiteral("Não existem custos de Frete cadastrados para a Transportadora selecionada"));
}

void TfrmPG_Atualizacao_Custo_Frete_por_Transportadora::btnProcura_TransportadoraClick()
{
    // The grid is reloaded only when the helper reports a choice; otherwise the earlier carrier
    // and its rows stay.
    if (Escolher_Transportadora_Frete(this, ID_Transportadora, edtNome_Transportadora, edtCNPJ_CPF_Transportadora))
        Carregar_Grid();
}

// Runs its checks from the cheapest to the one that queries the server, then asks for
// confirmation, sends the command and refreshes the window. Each early return leaves the costs
// typed, so the user can correct one value and try again.
void TfrmPG_Atualizacao_Custo_Frete_por_Transportadora::btnAtualizar_Custo_FreteClick()
{
    edtCusto_Atual->commit();
    edtCusto_Novo->commit();
    // Both costs are read once, and these same values serve the comparison, the count, the
    // question and the command, so what the user confirms is what is sent.
    const vx::Decimal atual = edtCusto_Atual->value().normalized();
    const vx::Decimal novo = edtCusto_Novo->value().normalized();
    if (ID_Transportadora <= 0) {
        vx::information(QStringLiteral("Obrigatório selecionar a Transportadora"));
        return;
    }
    // Zero and negative costs are both turned away, so a box never filled in is caught here too.
    if (atual <= 0 || novo <= 0) {
        vx::information(QStringLiteral("Obrigatório informar os parametros para efetuar a Atualização do Custo de Frete"));
        return;
    }
    if (atual == novo) {
        vx::information(QStringLiteral("Valores informados são iguais, verifique"));
        return;
    }
    // Counted among the rows the update changes: those of the chosen truck type.
    QString contagem = QStringLiteral("Select Count(*) as Contador  From PG_Transportadora_Valor_Frete  Where ID_Transportadora = ")
                       + vx::sqlNumber(ID_Transportadora) + QStringLiteral("   and Custo_Unitario_por_Tonelada = ") + vx::sqlNumber(atual);
    // The truck type is still optional at this point: without one, all rows of the carrier are
    // counted, so a cost the carrier does not have is reported before the missing truck type.
    if (Tipo_Caminhao() > 0)
        contagem += QStringLiteral("   and ID_Tipo_Caminhao = ") + vx::sqlNumber(Tipo_Caminhao());
    // The count arrives as text; an empty or non-numeric answer converts to 0 and is refused like
    // a count of zero.
    if (Select_Generico_Valor_Geral(contagem).trimmed().toLongLong() <= 0) {
        vx::information(QStringLiteral("O custo unitário por tonelada informado não existe. Verifique!!!"));
        return;
    }
    // Must stand before the question and the command, which would otherwise carry a truck type of
    // 0.
    if (Tipo_Caminhao() <= 0) {
        vx::information(QStringLiteral("Obrigatório informar o Tipo de Caminhão"));
        return;
    }
    const QString formato = QStringLiteral("#####,##0.00");
    // Answering no ends here, before any command is built, and the typed costs remain.
    if (!vx::confirm(QStringLiteral("Os valores serão alterados de R$ ") + vx::formatFloat(formato, atual) + QStringLiteral(" para R$ ")
                     + vx::formatFloat(formato, novo) + QStringLiteral("\r") + QStringLiteral(" Atenção, essa operação é irreversível!!!!! ")
                     + QStringLiteral("\r") + QStringLiteral(" Confirma atualização do Custo do Frete por Tonelada?")))
        return;

    // The command carries the old cost next to the new one, together with the carrier and truck
    // type, so it names the rows to change by their values and not by a list of ids taken from the
    // grid.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_custo_frete_por_transportadora"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_transportadora"), QString::number(ID_Transportadora));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_tipo_caminhao"), QString::number(Tipo_Caminhao()));
    Adicionar_Elemento_XML(comando, QStringLiteral("custo_unitario_por_tonelada_atual"), vx::xmlNumber(atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("custo_unitario_por_tonelada_novo"), vx::xmlNumber(novo));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_inclusao_alteracao"), QString::number(frmMain->Entidade_Atual));
    Mostrar_Mensagem_Aguarde();
    Resposta_Comando resposta;
    // The wait message has to go away on both paths: on an exception it is hidden first and the
    // error passed on, otherwise it would stay over the window.
    try {
        resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    // A refused update changed nothing: the costs stay typed and the grid as it was.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // Another workstation may have changed the costs since they were checked.
    const QString alteradas = resposta.Xml.documentElement().firstChildElement(QStringLiteral("linhas_alteradas")).text().trimmed();
    // Only the exact text "0" brings the message; an answer without this element gives empty text
    // and passes silently.
    if (alteradas == QLatin1String("0"))
        vx::information(QStringLiteral("Nenhum custo de frete foi alterado."));
    // Both costs are cleared before the reload. After a change from 85.50 to 90.00, a current cost
    // still at 85.50 would make the select look for rows that no longer have it, and the new costs
    // would not be listed.
    edtCusto_Atual->setValue(vx::Decimal());
    edtCusto_Novo->setValue(vx::Decimal());
    Carregar_Grid();
}

void registerWindows_UfrmPG_Atualizacao_Custo_Frete_por_Transportadora()
{
    vx::registerWindow<TfrmPG_Atualizacao_Custo_Frete_por_Transportadora>(QStringLiteral("TfrmPG_Atualizacao_Custo_Frete_por_Transportadora"));
}
