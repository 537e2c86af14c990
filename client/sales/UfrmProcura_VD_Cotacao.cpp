/*
 * Collects quotation criteria in a dialog and composes a select on VD_Cotacao for the caller to
 * run. The constructor builds the form, fills both combos from the server and settles which
 * representative the user may filter by; the search windows then fill the private ids, and
 * showEvent picks up the flag that chooses between two column lists. btnFiltrarClick validates,
 * starts from one of two base selects ending in an open Where, and appends the representative
 * restriction followed by the optional criteria. The result goes to both the field and the
 * property before accept, because this dialog has no closing hook to publish it later.
 */
#include "client/sales/UfrmProcura_VD_Cotacao.h"

#include "client/sales/Controles_Vendas.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Puts a neutral first entry with the value 0 ahead of the rows. The filter adds a condition only
// for values above 0, so index 0 means no restriction, and other code here can return to it with
// setCurrentIndex(0). The loop leaves the dataset at its end.
void Preencher_Combo_Procura_Cotacao(QComboBox *combo, vx::ClientDataSet &ds, const QString &chave, const QString &texto,
                                     const QString &vazio)
{
    combo->addItem(vazio, 0);
    for (ds.first(); !ds.eof(); ds.next())
        combo->addItem(ds.fieldByName(texto)->asString(), ds.fieldByName(chave)->asInteger());
}

// A free text criterion.
QLineEdit *Texto_Livre_Procura_Cotacao(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int largura)
{
    QLineEdit *e = linha.field<QLineEdit>(rotulo, nome);
    e->setFixedWidth(largura);
    return e;
}

} // namespace

TfrmProcura_VD_Cotacao::TfrmProcura_VD_Cotacao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_VD_Cotacao"));
    setWindowTitle(QStringLiteral("Procura de Cotação de Vendas"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtID_Cotacao_Venda = l1.field(QStringLiteral("Nr. Cotação"), QStringLiteral("edtID_Cotacao_Venda"), new vx::DBCalcEdit);
    edtID_Cotacao_Venda->setDisplayFormat(QStringLiteral("0"));
    edtID_Cotacao_Venda->setFixedWidth(80);
    auto gbData = l1.group(QStringLiteral("gbData_Emissao"), QStringLiteral("Data Emissão"));
    auto datas = gbData.row();
    edtData_Inicial = datas.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = datas.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    l1.stretch();
    auto l2 = form.row();
    dblkpStatus_Cotacao_Venda = l2.field<QComboBox>(QStringLiteral("Status "), QStringLiteral("dblkpStatus_Cotacao_Venda"));
    dblkpStatus_Cotacao_Venda->setFixedWidth(160);
    // The activated signal comes from a choice by the user, not from setCurrentIndex in code, so
    // the handler runs only on real picks.
    connect(dblkpStatus_Cotacao_Venda, &QComboBox::activated, this, [this] { dblkpStatus_Cotacao_VendaChange(); });
    dblkpMotivo_Cancelamento = l2.field<QComboBox>(QStringLiteral("Motivo Cancelamento "), QStringLiteral("dblkpMotivo_Cancelamento"));
    dblkpMotivo_Cancelamento->setFixedWidth(240);
    // A reason can be chosen only while the status is Cancelada; dblkpStatus_Cotacao_VendaChange
    // opens and closes this combo.
    dblkpMotivo_Cancelamento->setEnabled(false);
    l2.stretch();
    auto l3 = form.row();
    edtRepresentante = Texto_Somente_Leitura(l3, QStringLiteral("Representante"), QStringLiteral("edtRepresentante"), 280);
    btnProcurar_Representante = Botao_Procura(l3, QStringLiteral("btnProcurar_Representante"), QStringLiteral("Procurar Representante"),
                                                      [this] { btnProcurar_RepresentanteClick(); });
    l3.stretch();
    auto gbCliente = form.group(QStringLiteral("gbCliente"), QStringLiteral("Dados do Cliente"));
    auto c1 = gbCliente.row();
    edtCliente = Texto_Somente_Leitura(c1, QStringLiteral("Cliente"), QStringLiteral("edtCliente"), 300);
    btnProcura_Cliente = Botao_Procura(c1, QStringLiteral("btnProcura_Cliente"), QStringLiteral("Procurar Cliente"),
                                               [this] { btnProcura_ClienteClick(); });
    c1.stretch();
    auto c2 = gbCliente.row();
    edtNome_Cliente = Texto_Livre_Procura_Cotacao(c2, QStringLiteral("Nome Cliente"), QStringLiteral("edtNome_Cliente"), 300);
    edtMunicipio = Texto_Livre_Procura_Cotacao(c2, QStringLiteral("Município"), QStringLiteral("edtMunicipio"), 180);
    edtUF = Texto_Livre_Procura_Cotacao(c2, QStringLiteral("UF"), QStringLiteral("edtUF"), 40);
    edtUF->setMaxLength(3);
    c2.stretch();
    auto gbMaterial = form.group(QStringLiteral("gbMaterial"), QStringLiteral("Dados do Material"));
    auto m1 = gbMaterial.row();
    edtProduto = Texto_Somente_Leitura(m1, QStringLiteral("Produto"), QStringLiteral("edtProduto"), 300);
    btnBuscar_Produto = Botao_Procura(m1, QStringLiteral("btnBuscar_Produto"), QStringLiteral("Procurar Produto"),
                                              [this] { btnBuscar_ProdutoClick(); });
    m1.stretch();
    auto m2 = gbMaterial.row();
    edtDescricao = Texto_Livre_Procura_Cotacao(m2, QStringLiteral("Descrição"), QStringLiteral("edtDescricao"), 300);
    m2.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);

    // FormCreate: the statuses, the company's reasons, and the representative of the user.
    Abrir_Tabela(cdsVD_Status_Cotacao, QStringLiteral("SVD"), QStringLiteral("dspVD_Status_Cotacao"),
                 QStringLiteral("Select * From VD_Status_Cotacao Order By ID_Status_Cotacao_Venda"));
    // The combos hold copies of the rows, so each one must be filled after its table is opened.
    Preencher_Combo_Procura_Cotacao(dblkpStatus_Cotacao_Venda, cdsVD_Status_Cotacao, QStringLiteral("ID_Status_Cotacao_Venda"),
                                    QStringLiteral("Descr_Status_Cotacao_Venda"), QStringLiteral("Todos"));
    Abrir_Tabela(cdsVD_Motivo_Cancelamento, QStringLiteral("SVD"), QStringLiteral("dspVD_Motivo_Cancelamento"),
                 QStringLiteral("Select * From VD_Motivo_Cancelamento Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    Preencher_Combo_Procura_Cotacao(dblkpMotivo_Cancelamento, cdsVD_Motivo_Cancelamento, QStringLiteral("ID_Motivo_Cancelamento"),
                                    QStringLiteral("Descr_Motivo_Cancelamento"), QString());
    // A user who is a representative is tied to that one: the id is preset, its name is looked up
    // for display, and the search button is closed so that neither can be replaced.
    if (frmMain->ID_Representante_Atual > 0) {
        ID_Representante = frmMain->ID_Representante_Atual;
        edtRepresentante->setText(Select_Generico_Valor_SVD(
            QStringLiteral("Select Nome_Razao_Representante From PG_Representante Where ID_Representante = ") + vx::sqlNumber(ID_Representante)));
        btnProcurar_Representante->setEnabled(false);
    } else {
        // Other users may search when they have linked representatives or the behaviour that
        // grants all of them. These are the same two conditions btnFiltrarClick tests when no
        // representative is chosen, so the two places must change together.
        btnProcurar_Representante->setEnabled(!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()
                                              || frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false));
    }
}

void TfrmProcura_VD_Cotacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A caller that opened the dialog by name can only set properties, and it does so after the
    // constructor has run. Showing is therefore the moment to copy the flag into the field, well
    // before btnFiltrarClick reads it.
    vx::takeProperty(this, "Filtro_para_Analise_de_Cotacoes", Filtro_para_Analise_de_Cotacoes);
}

void TfrmProcura_VD_Cotacao::btnProcurar_RepresentanteClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmProcura_Representante"), this, {}, [this](QWidget &procura) {
        // With an id of 0 the filter goes back to the linked list or to the behaviour check, as if
        // no representative had been picked.
        ID_Representante = procura.property("Representante_Selecionado").toInt();
        edtRepresentante->setText(procura.property("Descricao_Representante_Selecionado").toString());
    });
}

void TfrmProcura_VD_Cotacao::btnProcura_ClienteClick()
{
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"), this, {}, [this](QWidget &procura) {
        const int escolhido = procura.property("ID_Terceiro_Selecionado").toInt();
        // No id above 0 means the customer is not registered and is described by typed text
        // instead.
        const bool livre = escolhido < 1;
        ID_Terceiro = livre ? 0 : escolhido;
        edtCliente->setText(livre ? QString() : procura.property("Razao_Social_Terceiro_Selecionado").toString());
        // The registered customer and the typed name, city and state exclude each other. Picking
        // customer 15 clears and locks the three fields, since text left in them would be added to
        // the select as further conditions and could hide that customer's quotations; returning
        // without a customer unlocks them and keeps their text.
        for (QLineEdit *e : {edtNome_Cliente, edtMunicipio, edtUF}) {
            if (!livre)
                e->clear();
            e->setEnabled(livre);
        }
    });
}

void TfrmProcura_VD_Cotacao::btnBuscar_ProdutoClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmVD_Cotacao_Busca_Produto"), this,
        [](QWidget &procura) {
            // Both properties are set before the search window is used, and its result is read in
            // the second function, after the user has finished.
            procura.setProperty("Procura_Com_Grid", true);
            procura.setProperty("Somente_Materiais_Produtivos", true);
        },
        [this](QWidget &procura) {
            // The product is replaced only after a confirmed selection; otherwise the id and the
            // text of the earlier one both remain.
            if (procura.property("Selecao_Efetuada").toBool()) {
                edtProduto->setText(procura.property("Descricao_Produto").toString());
                ID_Produto = procura.property("ID_Produto").toInt();
            } else {
                edtDescricao->setEnabled(true);
            }
        });
}

void TfrmProcura_VD_Cotacao::dblkpStatus_Cotacao_VendaChange()
{
    const bool cancelada = dblkpStatus_Cotacao_Venda->currentData().toInt() == vx::domain::Status_Cotacao_Venda::Cancelada;
    // The reason is put back to the entry with value 0, not merely disabled, because
    // btnFiltrarClick reads the combo without looking at whether it is enabled. A reason left over
    // from a cancelled status would otherwise still restrict the select.
    if (!cancelada)
        dblkpMotivo_Cancelamento->setCurrentIndex(0);
    dblkpMotivo_Cancelamento->setEnabled(cancelada);
}

// Works in three stages: checks on the dates and on empty criteria, choice of the base select and
// the representative restriction, then one condition for each criterion filled in. Each refusal
// returns with the dialog open, so the user can correct the form.
void TfrmProcura_VD_Cotacao::btnFiltrarClick()
{
    const bool semTexto = edtID_Cotacao_Venda->text().trimmed().isEmpty();
    const qint64 numero = semTexto ? 0 : edtID_Cotacao_Venda->valueAsTyped().toInt64();
    // The dates may be left out only when a number is typed (even 0, which the next check refuses).
    const bool semNumero = semTexto;
    if (edtData_Inicial->isEmpty() && semNumero) {
        vx::information(QStringLiteral("Data Emissão Inicial deve ser Preenchida!!!"));
        return;
    }
    // Only a final date earlier than the initial one is refused, so a period from 5 March to 5
    // March passes and covers that single day.
    if (!edtData_Final->isEmpty() && edtData_Final->date() < edtData_Inicial->date() && semNumero) {
        vx::information(QStringLiteral("Data Emissão Final deve ser Maior que a Inicial!!!"));
        return;
    }
    // Both values come from the entries' data and not from their position; the neutral entry gives
    // 0.
    const int status = dblkpStatus_Cotacao_Venda->currentData().toInt();
    const int motivo = dblkpMotivo_Cancelamento->currentData().toInt();
    // Blanks count as empty, so a field holding only spaces neither satisfies the check below nor
    // adds a condition.
    auto vazio = [](const QLineEdit *e) { return e->text().trimmed().isEmpty(); };
    // Without a typed number the initial date has already been demanded above, so this refusal is
    // reached when the number typed is 0 or less and nothing else is filled in. The reason is not
    // tested, as it can be chosen only together with a status.
    if (numero <= 0 && status <= 0 && vazio(edtRepresentante) && ID_Terceiro <= 0 && vazio(edtNome_Cliente) && vazio(edtMunicipio)
        && vazio(edtUF) && vazio(edtDescricao) && ID_Produto <= 0 && edtData_Inicial->isEmpty() && edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Deve informar algum Critério de Seleção!"));
        return;
    }
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    QString sql;
    // The analysis select replaces ids by names and falls back to the typed text when the customer
    // or product id is null or 0; its left joins keep quotations lacking any of those links. The
    // other select also limits the issuer: if issuer 7 exists in CA_Entidade without a link in
    // this company, only user 7 sees the quotation, while one from a linked issuer, or from an id
    // absent from that table, passes for everybody.
    if (Filtro_para_Analise_de_Cotacoes)
        sql = QStringLiteral("Select A.ID_Cotacao_Venda,"
                             " Case When Coalesce(A.ID_Terceiro, 0) = 0 Then A.Razao_Social_do_Cliente Else T.Nome_Fantasia End As Razao_Social_do_Cliente,"
                             " Case When Coalesce(A.ID_Produto, 0) = 0 Then A.Descricao_Material_Cotacao Else P.Descricao_Produto End As Descricao_Material_Cotacao,"
                             " Q.Descricao_Qualidade_Material, A.Quantidade_Cotacao_Item_CT, A.Valor_Unitario_Item_CT, R.Nome_Razao_Representante,"
                             " S.Descr_Status_Cotacao_Venda, M.Descr_Motivo_Cancelamento, A.Data_Emissao_CT"
                             "  From VD_Cotacao A"
                             "  Left Join PG_Terceiro T On T.ID_Terceiro = A.ID_Terceiro"
                             "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
                             "  Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = A.ID_Qualidade_Material_CT"
                             "  Left Join PG_Representante R On R.ID_Representante = A.ID_Representante"
                             "  Left Join VD_Status_Cotacao S On S.ID_Status_Cotacao_Venda = A.ID_Status_Cotacao_Venda"
                             "  Left Join VD_Motivo_Cancelamento M On M.ID_Empresa = A.ID_Empresa And M.ID_Motivo_Cancelamento = A.ID_Motivo_Cancelamento"
                             " Where A.ID_Empresa = ")
              + empresa;
    else
        // Quotations of the user, and of issuers who are not users without a representative link.
        sql = QStringLiteral("Select A.*, S.Descr_Status_Cotacao_Venda, M.Descr_Motivo_Cancelamento"
                             "  From VD_Cotacao A"
                             "  Left Join VD_Status_Cotacao S On S.ID_Status_Cotacao_Venda = A.ID_Status_Cotacao_Venda"
                             "  Left Join VD_Motivo_Cancelamento M On M.ID_Empresa = A.ID_Empresa And M.ID_Motivo_Cancelamento = A.ID_Motivo_Cancelamento"
                             " Where A.ID_Empresa = %1"
                             " and (A.ID_Resp_Emissao_CT = %2 or Not Exists (Select 1 From CA_Entidade E Where E.ID_Entidade = A.ID_Resp_Emissao_CT"
                             " and Not Exists (Select 1 From CA_Entidade_Empresa_Representante L Where L.ID_Entidade = E.ID_Entidade"
                             " and L.ID_Empresa = %1)))")
                  .arg(empresa, vx::sqlNumber(frmMain->Entidade_Atual));
    // The order matters: a chosen representative comes first, then the linked list, and only a
    // user with neither needs the behaviour that grants all. That last case adds no condition, so
    // quotations of all representatives remain.
    if (ID_Representante > 0) {
        sql += QStringLiteral(" and A.ID_Representante = ") + vx::sqlNumber(ID_Representante);
    } else if (!frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual.trimmed().isEmpty()) {
        // The linked list enters the select only as whole numbers; anything else shows nothing.
        const std::optional<QString> ids = vx::sqlNumberList(frmMain->ID_dos_Representantes_Vinculados_a_Entidade_Atual);
        // A list of 3 and 8 becomes a condition with In (3,8), while an unusable or empty one
        // becomes 1 = 0, which keeps the select valid but returns no rows.
        sql += ids && !ids->isEmpty() ? QStringLiteral(" and A.ID_Representante In (%1)").arg(*ids) : QStringLiteral(" and 1 = 0");
    } else if (!frmMain->Verificar_Comportamento_Entidade(vx::domain::Comportamento::Todos_os_Representantes, false)) {
        // The field and the property are emptied together, so a caller using either one finds no
        // select after this refusal.
        Sentenca_SQL.clear();
        setProperty("Sentenca_SQL", Sentenca_SQL);
        vx::information(QStringLiteral("Filtro não disponível para o usuário atual!"));
        return;
    }
    if (numero > 0)
        sql += QStringLiteral(" and A.ID_Cotacao_Venda = ") + vx::sqlNumber(numero);
    if (status > 0)
        sql += QStringLiteral(" and A.ID_Status_Cotacao_Venda = ") + vx::sqlNumber(status);
    // Pairs each free text with its column, so a further text criterion needs just one more entry.
    // The values are trimmed and matched with like.
    const std::pair<QLineEdit *, const char *> textos[] = {{edtNome_Cliente, "Razao_Social_do_Cliente"},
                                                            {edtMunicipio, "Municipio_do_Cliente"},
                                                            {edtUF, "Estado_do_Cliente"},
                                                            {edtDescricao, "Descricao_Material_Cotacao"}};
    for (const auto &[edit, coluna] : textos)
        if (!vazio(edit))
            sql += QStringLiteral(" and A.%1 like %2").arg(QString::fromLatin1(coluna), vx::padraoLike(edit->text().trimmed()));
    if (ID_Terceiro > 0)
        sql += QStringLiteral(" and A.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro);
    if (ID_Produto > 0)
        sql += QStringLiteral(" and A.ID_Produto = ") + vx::sqlNumber(ID_Produto);
    // The dates are optional by now but still apply along with a typed number: number 120 with an
    // initial date of 1 March finds nothing if that quotation was issued in February.
    if (!edtData_Inicial->isEmpty())
        sql += QStringLiteral(" and A.Data_Emissao_CT >= ") + vx::sqlDate(edtData_Inicial->date());
    // The final date goes through sqlPeriodEnd instead of sqlDate, because midnight as the upper
    // limit would drop quotations with a later time on that day.
    if (!edtData_Final->isEmpty())
        sql += QStringLiteral(" and A.Data_Emissao_CT <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    if (motivo > 0)
        sql += QStringLiteral(" and A.ID_Motivo_Cancelamento = ") + vx::sqlNumber(motivo);
    sql += QStringLiteral(" Order By A.ID_Cotacao_Venda");
    Sentenca_SQL = sql;
    // Has to be set before accept, which closes the dialog and lets the caller read the property.
    setProperty("Sentenca_SQL", Sentenca_SQL);
    accept();
}

void registerWindows_UfrmProcura_VD_Cotacao()
{
    // Callers that open the dialog by name depend on this exact text.
    vx::registerWindow<TfrmProcura_VD_Cotacao>(QStringLiteral("TfrmProcura_VD_Cotacao"));
}
