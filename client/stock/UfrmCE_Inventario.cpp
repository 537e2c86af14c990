/*
 * Runs the window of the collector inventories: it has the server interpret the captured records,
 * has it compare an inventory with the current stock, and shows the lots that come back. The
 * constructor builds the controls and opens the combo lists; after that both buttons check the
 * combos, ask for confirmation and send one XML command. A comparison reply is kept in Output_XML,
 * turned into rows of the memory dataset cdsEstoque, and from there shown in the grid, sorted and
 * printed. cdsEstoque is closed as soon as a comparison is asked for, so an abandoned one leaves
 * no earlier result on screen.
 */
#include "client/stock/UfrmCE_Inventario.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/UrptLista_de_Inventario.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QPushButton>
#include <QScopeGuard>

namespace Controle_Inventario {

// The description's first characters are its lot code ("A000001 - "): the list is sorted by
// what follows them.
constexpr int kPrefixoLote = 10;

// The combo shows the descricao column while its value is the chave column. It keeps the address
// of lista, which may still be closed at this point: the constructor opens the lists only after
// all the combos exist.
vx::DBLookupComboBox *Combo(vx::FormBuilder &form, const QString &caption, const QString &name, vx::ClientDataSet &lista,
                            const QString &chave, const QString &descricao)
{
    auto *combo = form.field(caption, name, new vx::DBLookupComboBox);
    combo->setListSource(&lista);
    combo->setLookupField(chave);
    combo->setLookupDisplay(descricao);
    return combo;
}

// The id of the entry the combo shows; 0 when it shows none (blank, or a key its list no
// longer holds).
qint64 Id_Escolhido(const vx::DBLookupComboBox *combo)
{
    // Callers rely on 0 meaning no choice: the comparison sends a filter only when its id is above
    // 0.
    return combo->currentIndex() < 0 || combo->isEmptyValue() ? 0 : combo->keyValue().toInt();
}

// Tests the text on display and not the key, so a combo showing only spaces also counts as blank.
bool Em_Branco(const vx::DBLookupComboBox *combo)
{
    return combo->displayValue().trimmed().isEmpty();
}

// Both tags come from the same %1, so Elemento("id_empresa", 3) gives <id_empresa>3</id_empresa>.
// Nothing is escaped, which holds as long as nome is a fixed tag name; the value is always a
// number.
QString Elemento(const QString &nome, qint64 valor)
{
    return QStringLiteral("<%1>%2</%1>").arg(nome, QString::number(valor));
}

} // namespace Controle_Inventario

using namespace Controle_Inventario;

// The datasets are opened at the end, once the combos and the grid that show them exist.
TfrmCE_Inventario::TfrmCE_Inventario(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCE_Inventario"));
    setWindowTitle(QStringLiteral("Controle de Inventário"));
    resize(760, 560);

    vx::FormBuilder form(this);
    auto inventario = form.row();
    dblkpCE_Inventario = Combo(inventario, QStringLiteral("Inventário"), QStringLiteral("dblkpCE_Inventario"), cdsCE_Inventario,
                               QStringLiteral("ID_Inventario"), QStringLiteral("Descricao_do_Inventario"));
    btnInterpretar = inventario.button(QStringLiteral("btnInterpretar"), QStringLiteral("Interpretar Registros Capturados dos Palms"),
                                       [this] { btnInterpretarClick(); });

    auto escopo = form.group(QStringLiteral("grpComparacao"), QStringLiteral("Comparação com o Estoque Atual"));
    dblkpCE_Grupo_Produto = Combo(escopo, QStringLiteral("Grupo do Produto"), QStringLiteral("dblkpCE_Grupo_Produto"),
                                  cdsCE_Grupo_Produto, QStringLiteral("ID_Grupo_Produto"), QStringLiteral("Descricao_Grupo_Produto"));
    dblkpTipo_Produto = Combo(escopo, QStringLiteral("Tipo do Produto"), QStringLiteral("dblkpTipo_Produto"), cdsTipo_Produto,
                              QStringLiteral("ID_Tipo_Produto"), QStringLiteral("Descricao_Tipo_Produto"));
    dbLkpLocalizacao = Combo(escopo, QStringLiteral("Localização"), QStringLiteral("dbLkpLocalizacao"), cdsCE_Localizacao,
                             QStringLiteral("ID_Localizacao"), QStringLiteral("Descricao_Localizacao"));
    btnComparar_Estoque_com_Inventario =
        escopo.button(QStringLiteral("btnComparar_Estoque_com_Inventario"), QStringLiteral("Comparar Estoque Atual com Inventario"),
                      [this] { btnComparar_Estoque_com_InventarioClick(); });
    // The type combo is left out on purpose of the rule: its own list is what the handler reopens,
    // so choosing a type must not trigger it.
    for (vx::DBLookupComboBox *combo : {dblkpCE_Grupo_Produto, dbLkpLocalizacao})
        combo->onChange = [this] { vx::guarded([this] { dblkpCE_Grupo_ProdutoChange(); }); };

    // Descricao_Ordenacao is the sort key. It is hidden and has no caption because it only repeats
    // part of Descricao_Lote.
    vx::declareFields(cdsEstoque, {{"Descricao_Lote", "Descrição", vx::FieldType::String, 60},
                                   {"Quantidade_Estoque", "Qtde. Estoque", vx::FieldType::Float},
                                   {"Quantidade_Inventario", "Qtde. Inventário", vx::FieldType::Float},
                                   {"Descricao_Ordenacao", "", vx::FieldType::String, 80, vx::Hidden}});
    for (const char *quantidade : {"Quantidade_Estoque", "Quantidade_Inventario"})
        cdsEstoque.fieldByName(QString::fromLatin1(quantidade))->setDisplayFormat(QStringLiteral("0.000"));
    dsEstoque.setDataSet(&cdsEstoque);
    // Together with the read-only grid this keeps the rows as the server sent them; only
    // Listar_Diferencas_Estoque_Inventario writes to them.
    dsEstoque.setAutoEdit(false);
    DBGrid1 = form.add(QStringLiteral("DBGrid1"), new vx::DBGrid(&dsEstoque), QStringLiteral("Diferenças entre Estoque e Inventário"));
    DBGrid1->setReadOnly(true);
    DBGrid1->onTitleClick = [this](vx::Field *f) { DBGrid1TitleClick(f); };
    ImprimirLista1 = vx::named(new QAction(QStringLiteral("Imprimir Lista"), DBGrid1), QStringLiteral("ImprimirLista1"));
    DBGrid1->addAction(ImprimirLista1);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(ImprimirLista1, &QAction::triggered, this, [this] { vx::guarded([this] { ImprimirLista1Click(); }); });

    // FormCreate: the lists of the combos; the difference list starts empty.
    const QString empresa = QString::number(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsCE_Inventario, QStringLiteral("SCE"), QStringLiteral("dspCE_Inventario"),
                 QStringLiteral("Select * From CE_Inventario Where ID_Empresa = %1").arg(empresa));
    Abrir_Tabela(cdsCE_Grupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_Grupo_Produto"),
                 QStringLiteral("Select * From CE_Grupo_Produto"));
    // Only bound here, not opened: its query needs a group, so dblkpCE_Grupo_ProdutoChange opens
    // it for the first time.
    cdsTipo_Produto.bind(frmMain->Conexao(), QStringLiteral("SCE"), QStringLiteral("dspTipo_Produto"));
    Abrir_Tabela(cdsCE_Localizacao, QStringLiteral("SCE"), QStringLiteral("dspCE_Localizacao"),
                 QStringLiteral("Select * From CE_Localizacao Where ID_Empresa = %1 Order By Descricao_Localizacao").arg(empresa));
    // Creates the list without rows, so the grid has its columns before the first comparison.
    cdsEstoque.createDataSet();
}

// ---------------------------------------------------------------- handlers

// The types of the group chosen (the first group of the list while none is), also when the
// location changes.
void TfrmCE_Inventario::dblkpCE_Grupo_ProdutoChange()
{
    qint64 grupo = Id_Escolhido(dblkpCE_Grupo_Produto);
    // The fallback reads row 0 without moving the dataset's cursor. With no group chosen and a
    // list starting with group 4, the types of group 4 are offered; with an empty group list the
    // id stays 0.
    if (grupo == 0 && cdsCE_Grupo_Produto.active() && !cdsCE_Grupo_Produto.isEmpty())
        grupo = cdsCE_Grupo_Produto.valueAt(0, cdsCE_Grupo_Produto.fieldByName(QStringLiteral("ID_Grupo_Produto"))).toInt();
    Reabrir_Tabela(cdsTipo_Produto, QStringLiteral("Select * From CE_Tipo_Produto Where ID_Empresa = %1 And ID_Grupo_Produto = %2"
                                                   " Order By Descricao_Tipo_Produto")
                                        .arg(QString::number(frmMain->Empresa_Atual), QString::number(grupo)));
}

// The server's reply is read: a refusal is shown instead of the success message.
void TfrmCE_Inventario::btnInterpretarClick()
{
    // Checked before the confirmation, so the user is never asked to confirm a command that has no
    // inventory.
    if (Em_Branco(dblkpCE_Inventario)) {
        vx::information(QStringLiteral("Favor selecionar um inventário a processar"));
        return;
    }
    if (!vx::confirm(QStringLiteral("Confirma a Interpretação dos Registros?")))
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("interpretar_inventario_palm"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_inventario"), QString::number(Id_Escolhido(dblkpCE_Inventario)));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Resposta_Comando resposta;
    {
        Mostrar_Mensagem_Aguarde();
        // The guard hides the wait message even if the command throws. The inner block ends before
        // the reply is examined, so no message box opens while the wait message is up.
        const auto esconder = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    }
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    vx::information(QStringLiteral("Interpretação dos Palms Efetuada"));
}

// A chosen inventory is required (a blank combo does not stand for the first inventory).
void TfrmCE_Inventario::btnComparar_Estoque_com_InventarioClick()
{
    // Closed before any check: a refused check or a declined confirmation leaves an empty grid
    // rather than the differences of another choice.
    cdsEstoque.close();
    if (Em_Branco(dblkpCE_Inventario)) {
        vx::information(QStringLiteral("Favor selecionar um inventário a processar"));
        return;
    }
    // A location alone is enough to limit the comparison. Without one, both the group and the type
    // are required, and the group is asked for first because the type list depends on it.
    if (Em_Branco(dbLkpLocalizacao)) {
        if (Em_Branco(dblkpCE_Grupo_Produto)) {
            vx::information(QStringLiteral("Obrigatório selecionar o grupo do produto !"));
            return;
        }
        if (Em_Branco(dblkpTipo_Produto)) {
            vx::information(QStringLiteral("Obrigatório selecionar o tipo do produto !"));
            return;
        }
    }
    if (!vx::confirm(QStringLiteral("Iniciar a comparação do inventário com o estoque atual?")))
        return;

    const qint64 grupo = Id_Escolhido(dblkpCE_Grupo_Produto);
    const qint64 tipo = Id_Escolhido(dblkpTipo_Produto);
    const qint64 localizacao = Id_Escolhido(dbLkpLocalizacao);
    QString comando = QStringLiteral("<comparar_estoque_atual_com_inventario>")
                      + Elemento(QStringLiteral("id_inventario"), Id_Escolhido(dblkpCE_Inventario));
    // The command carries one kind of filter. Group and type win when both are chosen, even if a
    // location is chosen too; with group 4, no type and location 7, only id_localizacao 7 is sent.
    if (grupo > 0 && tipo > 0)
        comando += Elemento(QStringLiteral("id_grupo_produto"), grupo) + Elemento(QStringLiteral("id_tipo_produto"), tipo);
    else if (localizacao > 0)
        comando += Elemento(QStringLiteral("id_localizacao"), localizacao);
    comando += Elemento(QStringLiteral("id_empresa"), frmMain->Empresa_Atual)
               + QStringLiteral("</comparar_estoque_atual_com_inventario>");
    {
        Mostrar_Mensagem_Aguarde();
        const auto esconder = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        // The reply goes into the public field first, because Listar_Diferencas_Estoque_Inventario
        // takes it from there and not from a parameter. Both run under the wait message, which the
        // guard also removes when the reply is not valid XML.
        Output_XML = Enviar_Comando_SCE(comando);
        Listar_Diferencas_Estoque_Inventario();
    }
    // A refused comparison is not taken for one without differences.
    QDomDocument resposta;
    // A reply that is neither blank nor valid XML has already thrown while the list was being
    // filled, so this step is only reached by the others. The refusal is shown after the wait
    // message is gone.
    if (Carregar_XML(resposta, Output_XML)) {
        const QString recusa = Mensagem_Rejeicao(resposta);
        if (!recusa.isEmpty())
            vx::information(recusa);
    }
}

void TfrmCE_Inventario::Listar_Diferencas_Estoque_Inventario()
{
    // Recreated before the reply is looked at, so a blank reply gives an open list with no rows.
    cdsEstoque.createDataSet();
    if (!Output_XML.trimmed().isEmpty()) {
        if (!Carregar_XML(XML_Retorno_Saldos_Estoque_Inventario, Output_XML))
            throw std::runtime_error("A resposta da comparação do inventário não é um XML válido.");
        vx::Field *descricao = cdsEstoque.fieldByName(QStringLiteral("Descricao_Lote"));
        vx::Field *estoque = cdsEstoque.fieldByName(QStringLiteral("Quantidade_Estoque"));
        vx::Field *inventario = cdsEstoque.fieldByName(QStringLiteral("Quantidade_Inventario"));
        vx::Field *ordenacao = cdsEstoque.fieldByName(QStringLiteral("Descricao_Ordenacao"));
        // The grid does not follow each append while the rows are loaded. The guard lives in this
        // block, so the controls are active again before the list is sorted, also after an
        // exception.
        cdsEstoque.disableControls();
        const auto reativar = qScopeGuard([this] { cdsEstoque.enableControls(); });
        const QDomElement raiz = XML_Retorno_Saldos_Estoque_Inventario.documentElement();
        for (QDomElement lote = raiz.firstChildElement(QStringLiteral("lote")); !lote.isNull();
             lote = lote.nextSiblingElement(QStringLiteral("lote"))) {
            // A child element that is absent reads as an empty text, so a lot without a
            // description still gets its row.
            const QString texto = lote.firstChildElement(QStringLiteral("descricao_lote")).text();
            cdsEstoque.append();
            descricao->setAsString(texto);
            estoque->setAsFloat(vx::strToFloat(lote.firstChildElement(QStringLiteral("quantidade_estoque")).text()));
            inventario->setAsFloat(vx::strToFloat(lote.firstChildElement(QStringLiteral("quantidade_inventario")).text()));
            // "A000001 - CHAPA" is stored as "CHAPA" in the sort key: seven characters of code and
            // three of separator are skipped. A text of ten characters or fewer leaves the key
            // empty.
            ordenacao->setAsString(texto.mid(kPrefixoLote));
            cdsEstoque.post();
        }
    }
    // Sorting once after loading also replaces any order chosen earlier through a column title.
    // The cursor then goes to the top, since the last row appended would otherwise stay current.
    cdsEstoque.setIndexFieldNames(QStringLiteral("Descricao_Ordenacao"));
    cdsEstoque.first();
}

void TfrmCE_Inventario::DBGrid1TitleClick(vx::Field *Campo)
{
    vx::DBGrid::sortByField(Campo);
}

// The report reads the list through a cursor of its own, in the list's current order.
void TfrmCE_Inventario::ImprimirLista1Click()
{
    // The list is closed after an abandoned comparison; it is created empty here because the
    // report's cursor needs an open dataset to clone.
    if (!cdsEstoque.active())
        cdsEstoque.createDataSet();
    TrptLista_de_Inventario rptLista_de_Inventario(this);
    rptLista_de_Inventario.cdsLista_de_Inventario.cloneCursor(cdsEstoque, false, false);
    rptLista_de_Inventario.lbInventario->setText(dblkpCE_Inventario->displayValue());
    rptLista_de_Inventario.Visualizar();
}

void TfrmCE_Inventario::FormClose()
{
    cdsEstoque.close();
}

// QDialog ends here whether it is accepted, rejected or closed by its window button, so the list
// is closed on each of those ways out.
void TfrmCE_Inventario::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// The name given here is the key under which the window registry knows this window.
void registerWindows_UfrmCE_Inventario()
{
    vx::registerWindow<TfrmCE_Inventario>(QStringLiteral("TfrmCE_Inventario"));
}
