/*
 * Maintains the fixed assets of the current company in a form over one dataset, and shows beside
 * each asset its movement totals, its balance and its acquisition and sale invoices. Scrolling,
 * saving, cancelling, deleting and filtering all lead to Mostrar_Ativo, which refills what is not
 * bound to a field. The group is not stored in the asset: it is derived from the subgroup and,
 * while editing, narrows the subgroup list. Two lists of controls decide what inclusion and
 * alteration open for typing. The write-off date has a path of its own, outside normal editing.
 */
#include "client/assets/UfrmAF_Ativo_Fixo.h"

#include "client/assets/UfrmAF_Ativo_Fixo_Movimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "domain/Codes.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Tipo = vx::domain::Tipo_Movimento_Ativo;
namespace Comp = vx::domain::Comportamento;

// The module code under which each table of this window is opened.
const QString kModulo_Ativo = QStringLiteral("SCT");
constexpr int kTamanho_Placa = 7;
constexpr int kMenu_Recebimento = 126; // the goods receipt's menu item, which its details need

// Uses the same mask as the bound money fields, so that the totals and the fields look alike.
QString Valor(const vx::Decimal &v) { return vx::formatFloat(QStringLiteral(",0.00"), v); }

// A date of a row select ("yyyy-mm-dd hh:nn:ss" or "dd/mm/yyyy ..."), as the window shows it.
QString Data(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return t;
    // Tries the ISO form first: "2024-03-05 00:00:00" is parsed and rewritten by dateToStr, while
    // "05/03/2024 00:00:00" fails the parse and is only cut to its first ten characters,
    // "05/03/2024".
    const QDate iso = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? vx::dateToStr(iso) : t.left(10);
}

QString Descricao_Produto(qint64 produto)
{
    // Without a product no query is sent and the description is empty.
    return produto > 0 ? Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Produto  From CE_Produto  Where ID_Produto = ")
                                                   + vx::sqlNumber(produto))
                             .trimmed()
                       : QString();
}

} // namespace

// Builds the window in an order that matters: lookup lists, fields, the controls bound to them,
// the handlers, and the main dataset last. Mostrar_Ativo writes to most of the controls, so they
// must exist before the scroll handler is attached and the dataset is opened.
TfrmAF_Ativo_Fixo::TfrmAF_Ativo_Fixo(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmAF_Ativo_Fixo"));
    setWindowTitle(QStringLiteral("Ativo Fixo"));
    Atalhos_Somente_Habilitados = true;

    // The buttons join the toolbar already created by the base window. The cast is not checked at
    // run time, so it holds only while that toolbar's layout is a QHBoxLayout.
    vx::ToolBarBuilder bar(Too_padrao, static_cast<QHBoxLayout *>(Too_padrao->layout()));
    bar.separator();
    btnMovimentacao_Ativo = bar.button(QStringLiteral("btnMovimentacao_Ativo"), QStringLiteral("movimentacao_ativo"),
                                       QStringLiteral("Movimentação do Ativo"), [this] { btnMovimentacao_AtivoClick(); });
    btnData_Baixa = bar.button(QStringLiteral("btnData_Baixa"), QStringLiteral("data_baixa_ativo"),
                               QStringLiteral("Preencher ou Retirar Data da Baixa"), [this] { btnData_BaixaClick(); });
    // The button is created in any case and merely hidden when the check answers false, so its
    // pointer is valid either way.
    btnData_Baixa->setVisible(frmMain->Verificar_Comportamento_Entidade(Comp::Data_da_Baixa_Ativo_Fixo, false));

    // Taken once, so the department list and the asset list keep to the company that was current
    // when the window was built.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    Abrir_Tabela(cdsAF_Departamento, kModulo_Ativo, QStringLiteral("dspAF_Departamento"),
                 QStringLiteral("Select ID_Departamento, Descricao_Departamento  From AF_Departamento  Where ID_Empresa = ") + empresa
                     + QStringLiteral("  Order By Descricao_Departamento"));
    Abrir_Tabela(cdsAF_Grupo, kModulo_Ativo, QStringLiteral("dspAF_Grupo"),
                 QStringLiteral("Select ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo  From AF_Grupo  Order By Descricao_Grupo_Ativo_Fixo"));
    // Opened on key 0 just to have a dataset with its columns in place. Mostrar_Ativo later
    // reopens it for the subgroup of one asset, and cbGrupoChange for all the subgroups of a
    // group.
    Abrir_Tabela(cdsAF_SubGrupo, kModulo_Ativo, QStringLiteral("dspAF_SubGrupo"),
                 QStringLiteral("Select ID_Grupo_Ativo_Fixo, ID_SubGrupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo  From AF_SubGrupo"
                                "  Where ID_SubGrupo_Ativo_Fixo = 0"));
    Abrir_Tabela(cdsAF_Unidade_Depreciacao, kModulo_Ativo, QStringLiteral("dspAF_Unidade_Depreciacao"),
                 QStringLiteral("Select ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao  From AF_Unidade_Depreciacao"
                                "  Order By Descricao_Unidade_Depreciacao"));

    using FT = vx::FieldType;
    auto form = Formulario(cdsAF_Ativo_Fixo);
    // The dataset's order is the grid's; the layout below differs from it.
    vx::Field *codigo = form.field({"ID_Ativo_Fixo", "Código", FT::AutoInc, 0, vx::ReadOnly});
    vx::Field *placa = form.field({"Identificador", "Identificador (Placa)", FT::String});
    // Required but without a control: the new-record handler further down fills it.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    // Filled by the product search. The form shows the product's description instead of this key.
    form.field({"ID_Produto", "Produto", FT::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *departamento = form.field({"ID_Departamento", "Departamento", FT::Integer, 0, vx::Hidden});
    vx::Field *aquisicao = form.field({"Data_Aquisicao", "Data de Aquisição", FT::DateTime, 0, vx::Required});
    vx::Field *valor = form.field({"Valor_Aquisicao", "Valor de Aquisição", FT::BCD, 0, vx::Required});
    vx::Field *propriedade = form.field({"Propriedade_Atual", "Propriedade Atual", FT::String});
    vx::Field *observacao = form.field({"Observacao", "Observação", FT::String, 0, vx::Required});
    // Filled or cleared only by its own button.
    vx::Field *baixa = form.field({"Data_da_Baixa", "Data da Baixa", FT::DateTime});
    vx::Field *subgrupo = form.field({"ID_SubGrupo_Ativo_Fixo", "SubGrupo do Ativo", FT::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *percentual = form.field({"Perc_Depreciacao_Especifica", "Percentual de Depreciação Específico", FT::BCD});
    vx::Field *unidade = form.field({"ID_Unidade_Depreciacao", "Unidade de Depreciação", FT::Integer, 0, vx::Hidden});
    vx::Field *ciap = form.field({"CIAP_Total_ICMS_a_Recuperar", "CIAP (Total de ICMS a Recuperar)", FT::BCD});
    for (vx::Field *f : {valor, percentual, ciap})
        f->setDisplayFormat(QStringLiteral(",0.00"));

    auto l1 = form.row();
    l1.edit(codigo);
    auto *edtPlaca = l1.edit(placa);
    // The limit equals the width the plate is padded to, so a completed plate fits exactly.
    edtPlaca->setMaxLength(kTamanho_Placa);
    dbedtIdentificador_ = edtPlaca;
    dbdeData_Aquisicao_ = l1.date(aquisicao);
    dbcalcValor_Aquisicao_ = l1.calc(valor);
    auto l2 = form.row();
    btnProcura_Produto = l2.layout().button(QStringLiteral("btnProcura_Produto"), QStringLiteral("Produto..."),
                                            [this] { btnProcura_ProdutoClick(); });
    // In a Qt dialog, Enter typed in another control can press an auto-default button, which here
    // would open the search.
    btnProcura_Produto->setAutoDefault(false);
    edtDescricao_Produto = l2.layout().add(QStringLiteral("edtDescricao_Produto"), new QLineEdit, QStringLiteral("Descrição do Produto"));
    edtDescricao_Produto->setReadOnly(true);
    auto l3 = form.row();
    // The asset has no group field, so this combo is not bound to the main dataset. Its choice
    // takes effect only through onChange, which reloads the subgroups.
    cbGrupo = l3.layout().field(QStringLiteral("Grupo"), QStringLiteral("cbGrupo"), new vx::DBLookupComboBox);
    cbGrupo->setListSource(&cdsAF_Grupo);
    cbGrupo->setLookupField(QStringLiteral("ID_Grupo_Ativo_Fixo"));
    cbGrupo->setLookupDisplay(QStringLiteral("Descricao_Grupo_Ativo_Fixo"));
    cbGrupo->onChange = [this] { cbGrupoChange(); };
    auto *dblkpSubGrupo = l3.lookup(subgrupo, cdsAF_SubGrupo, QStringLiteral("ID_SubGrupo_Ativo_Fixo"),
                                    QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"));
    auto *dblkpDepartamento = l3.lookup(departamento, cdsAF_Departamento, QStringLiteral("ID_Departamento"),
                                        QStringLiteral("Descricao_Departamento"));
    auto l4 = form.row();
    auto *dbcalcPercentual = l4.calc(percentual);
    auto *dblkpUnidade = l4.lookup(unidade, cdsAF_Unidade_Depreciacao, QStringLiteral("ID_Unidade_Depreciacao"),
                                   QStringLiteral("Descricao_Unidade_Depreciacao"));
    auto *dbcalcCIAP = l4.calc(ciap);
    auto l5 = form.row();
    auto *dbedtPropriedade = l5.edit(propriedade);
    // This control is in neither of the enabling lists below, so it stays disabled in inclusion
    // and alteration alike.
    l5.date(baixa)->setEnabled(false);
    auto *dbedtObservacao = l5.edit(observacao);

    auto valores = form.row();
    // The captions carry accents and are read as UTF-8, while the object names are plain ASCII.
    const auto somente_leitura = [&](const char *nome, const char *rotulo) {
        QLineEdit *e = valores.layout().field(QString::fromUtf8(rotulo), QString::fromLatin1(nome), new QLineEdit);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    edtAdicoes = somente_leitura("edtAdicoes", "Adições");
    edtBaixas = somente_leitura("edtBaixas", "Baixas");
    edtDepreciacoes = somente_leitura("edtDepreciacoes", "Depreciações");
    edtSaldo = somente_leitura("edtSaldo", "Saldo");

    const auto nota = [](vx::FormBuilder &caixa, const char *nome, const char *rotulo) {
        QLineEdit *e = caixa.field(QString::fromUtf8(rotulo), QString::fromLatin1(nome), new QLineEdit);
        e->setReadOnly(true);
        return e;
    };
    // Each invoice on one line of its box, so that the form fits the screen.
    vx::FormBuilder caixaAquisicao = form.layout().group(QStringLiteral("gbNota_Aquisicao"), QStringLiteral("Nota Fiscal de Aquisição / Transferência"));
    vx::FormBuilder aquisicaoNF = caixaAquisicao.row();
    edtAR = nota(aquisicaoNF, "edtAR", "AR");
    edtNota_Fiscal_Aquisicao = nota(aquisicaoNF, "edtNota_Fiscal_Aquisicao", "Nota Fiscal");
    edtData_Emissao_Aquisicao = nota(aquisicaoNF, "edtData_Emissao_Aquisicao", "Data de Emissão");
    edtFornecedor = nota(aquisicaoNF, "edtFornecedor", "Fornecedor / Emitente");
    btnDetalhes_Nota_Aquisicao = aquisicaoNF.button(QStringLiteral("btnDetalhes_Nota_Aquisicao"), QStringLiteral("Detalhes da Nota de Aquisição"),
                                                    [this] { btnDetalhes_Nota_AquisicaoClick(); });
    vx::FormBuilder caixaVenda = form.layout().group(QStringLiteral("gbNota_Venda"), QStringLiteral("Nota Fiscal de Venda / Transferência"));
    vx::FormBuilder vendaNF = caixaVenda.row();
    edtNota_Fiscal_Venda = nota(vendaNF, "edtNota_Fiscal_Venda", "Nota Fiscal");
    edtData_Emissao_Venda = nota(vendaNF, "edtData_Emissao_Venda", "Data de Emissão");
    edtCliente = nota(vendaNF, "edtCliente", "Cliente / Destinatário");
    btnDetalhes_Nota_Venda = vendaNF.button(QStringLiteral("btnDetalhes_Nota_Venda"), QStringLiteral("Detalhes da Nota de Venda"),
                                            [this] { btnDetalhes_Nota_VendaClick(); });
    for (QPushButton *b : {btnDetalhes_Nota_Aquisicao, btnDetalhes_Nota_Venda})
        b->setAutoDefault(false);
    form.stretch();

    // Each control of the alteration list is also in this one, so disabling this list alone closes
    // the form after either mode. A control added to the other list has to be added here too, or
    // it would stay open after saving.
    camposInclusao_ = {btnProcura_Produto, edtPlaca,        dblkpDepartamento, dbdeData_Aquisicao_, dbcalcValor_Aquisicao_,
                       dbedtPropriedade,   dbedtObservacao, dbcalcPercentual,  cbGrupo,             dblkpUnidade,
                       dblkpSubGrupo,      dbcalcCIAP};
    // Leaves out the product, the acquisition date and value, and the plate. btnAlterarClick
    // decides on the plate separately, by the asset's depreciation.
    camposAlteracao_ = {dblkpDepartamento, dbcalcPercentual, dbedtPropriedade, dbedtObservacao, cbGrupo,
                        dblkpSubGrupo,     dblkpUnidade,     dbcalcCIAP};

    // Leaving the plate while editing pads it with zeros on the left: "123" becomes "0000123", in
    // the field and on the screen. An empty plate is not padded, which leaves it for
    // btnconfirmarClick to refuse.
    vx::onExit(edtPlaca, [this, edtPlaca] {
        const QString texto = edtPlaca->text().trimmed();
        if (!Editando() || texto.isEmpty())
            return;
        const QString completo = Completar_Zeros_Esquerda(texto, kTamanho_Placa);
        cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("Identificador"))->setAsString(completo);
        edtPlaca->setText(completo);
    });
    cdsAF_Ativo_Fixo.onNewRecord = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("ID_Empresa"))->setValue(vx::Value(qint64(frmMain->Empresa_Atual)));
    };
    cdsAF_Ativo_Fixo.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Ativo(); };
    Abrir_Cadastro(kModulo_Ativo, QStringLiteral("dspAF_Ativo_Fixo"),
                   QStringLiteral("Select *  From AF_Ativo_Fixo  Where ID_Empresa = ") + empresa + QStringLiteral("  Order By ID_Ativo_Fixo"));
    Desabilitar_Campos();
    // Called explicitly so that the unbound texts and the invoice buttons are also settled when
    // the company has no assets yet.
    Mostrar_Ativo();
}

int TfrmAF_Ativo_Fixo::Ativo_Atual() const
{
    // Both a closed and an empty dataset give 0, so callers need only the test for a positive key
    // before using it in a select.
    if (!cdsAF_Ativo_Fixo.active() || cdsAF_Ativo_Fixo.isEmpty())
        return 0;
    return int(cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_Ativo_Fixo"))->asInteger());
}

void TfrmAF_Ativo_Fixo::Habilitar(const std::vector<QWidget *> &controles, bool Sim)
{
    // Touches only the controls given and leaves the others as they are, which lets
    // btnAlterarClick combine several calls.
    for (QWidget *w : controles)
        w->setEnabled(Sim);
}

void TfrmAF_Ativo_Fixo::Desabilitar_Campos() { Habilitar(camposInclusao_, false); }

// ---- Display ----

void TfrmAF_Ativo_Fixo::Mostrar_Ativo()
{
    if (mostrando_)
        return;
    // While the flag is set, a scroll cannot start a second refresh inside this one, and
    // cbGrupoChange ignores the key that is put into cbGrupo by code.
    mostrando_ = true;
    const int ativo = Ativo_Atual();
    const auto campo = [this](const char *nome) { return cdsAF_Ativo_Fixo.fieldByName(QString::fromLatin1(nome)); };
    // 1.
    const qint64 produto = ativo > 0 || Editando() ? campo("ID_Produto")->asInteger() : 0;
    // Editing counts even without a positive key, so that the product already chosen for a new row
    // is described too.
    edtDescricao_Produto->setText(Descricao_Produto(produto));
    // 2. The asset's subgroup alone, so that the group shown is its group.
    if (!Editando())
        Reabrir_Tabela(cdsAF_SubGrupo,
                       QStringLiteral("Select ID_Grupo_Ativo_Fixo, ID_SubGrupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo  From AF_SubGrupo"
                                      "  Where ID_SubGrupo_Ativo_Fixo = ")
                           + vx::sqlNumber(ativo > 0 ? campo("ID_SubGrupo_Ativo_Fixo")->asInteger() : 0));
    // 3. and 4.
    Mostrar_Nota_Aquisicao();
    Mostrar_Nota_Venda();
    // 5.
    if (Editando()) {
        // While editing, the subgroup list is not reloaded, since it may hold the subgroups of a
        // group just chosen, and the totals are not computed again. Only the group is worked out
        // from what is loaded.
        Separar_Grupo();
        // This early way out has to clear the flag as well; otherwise each later call would return
        // at once and the form would stop following the dataset.
        mostrando_ = false;
        return;
    }
    // 6.
    cbGrupo->setKeyValue(cdsAF_SubGrupo.isEmpty() ? vx::Value() : cdsAF_SubGrupo.fieldByName(QStringLiteral("ID_Grupo_Ativo_Fixo"))->value());
    // Without an asset the four totals are left blank instead of showing 0,00, and no sums are
    // requested.
    const bool com = ativo > 0;
    edtAdicoes->setText(com ? Valor(Somar_Movimentos_Ativo_Fixo(ativo, Tipo::Entradas)) : QString());
    edtBaixas->setText(com ? Valor(Somar_Movimentos_Ativo_Fixo(ativo, Tipo::Baixas)) : QString());
    // Type 2 is the depreciation movement, the same one whose sum decides in btnAlterarClick
    // whether the plate can change.
    edtDepreciacoes->setText(com ? Valor(Somar_Movimentos_Ativo_Fixo(ativo, "2")) : QString());
    // The balance comes from its own calculation, not from the three texts above, so a change in
    // how they are formatted cannot affect it.
    edtSaldo->setText(com ? Valor(Calcular_Saldo_Ativo_Fixo(ativo)) : QString());
    mostrando_ = false;
}

void TfrmAF_Ativo_Fixo::Mostrar_Nota_Aquisicao()
{
    // The acquisition is taken from the asset's first movement that has a receipt. If movement 10
    // has none and 14 and 20 have one each, Min gives 14 and that receipt is shown.
    const int ativo = Ativo_Atual();
    const Vetor_Dinamico_Padrao r =
        ativo <= 0 ? Vetor_Dinamico_Padrao()
                   : Select_Generico_Linha_SCO(
                         QStringLiteral("Select R.ID_Recebimento, R.Nota_Fiscal_Receb, R.Data_Emissao_NF_Receb, T.Razao_Social"
                                        "  From AF_Ativo_Fixo_Movimento M, CO_Recebimento R, PG_Terceiro T"
                                        "  Where M.ID_AF_Movimento = (Select Min(ID_AF_Movimento)  From AF_Ativo_Fixo_Movimento"
                                        "  Where ID_Ativo_Fixo = %1    and ID_Recebimento Is Not Null)"
                                        "    and R.ID_Recebimento = M.ID_Recebimento    and T.ID_Terceiro = R.ID_Terceiro")
                             .arg(vx::sqlNumber(ativo)));
    // The select has four columns, so a shorter row means that nothing was found. The test must
    // come before any index is read; without a receipt the texts are emptied and the details
    // button is disabled.
    const bool achou = r.size() >= 4;
    edtAR->setText(achou ? r[0].trimmed() : QString());
    edtNota_Fiscal_Aquisicao->setText(achou ? r[1].trimmed() : QString());
    edtData_Emissao_Aquisicao->setText(achou ? Data(r[2]) : QString());
    edtFornecedor->setText(achou ? r[3].trimmed() : QString());
    btnDetalhes_Nota_Aquisicao->setEnabled(achou);
}

void TfrmAF_Ativo_Fixo::Mostrar_Nota_Venda()
{
    // The counterpart of the acquisition, but with the last movement that has an invoice: of 14
    // and 20, Max gives 20. The name shown depends on the kind of invoice: the third party when it
    // is not an entry invoice, and otherwise the company that owns the invoice's series.
    const int ativo = Ativo_Atual();
    const Vetor_Dinamico_Padrao r =
        ativo <= 0
            ? Vetor_Dinamico_Padrao()
            : Select_Generico_Linha_SFA(
                  QStringLiteral("Select N.ID_Serie, N.ID_Nota_Fiscal, N.Data_Emissao_NF_Fat,"
                                 " Case When N.Nota_Fiscal_de_Entrada = 'N' Then T.Nome_Fantasia Else E.Nome_Fantasia_Empresa End,"
                                 " N.ID_Empresa"
                                 "  From AF_Ativo_Fixo_Movimento M, FA_Nota_Fiscal N, PG_Terceiro T, PG_Serie S, PG_Empresa E"
                                 "  Where M.ID_AF_Movimento = (Select Max(ID_AF_Movimento)  From AF_Ativo_Fixo_Movimento"
                                 "  Where ID_Ativo_Fixo = %1    and ID_Nota_Fiscal Is Not Null)"
                                 "    and N.ID_Serie = M.ID_Serie    and N.ID_Nota_Fiscal = M.ID_Nota_Fiscal"
                                 "    and T.ID_Terceiro = N.ID_Terceiro    and S.ID_Serie = N.ID_Serie    and E.ID_Empresa = S.ID_Empresa")
                      .arg(vx::sqlNumber(ativo)));
    // Five columns are expected here, the last being the company, which is kept but not shown.
    const bool achou = r.size() >= 5;
    // The series and the company are kept for btnDetalhes_Nota_VendaClick, since the screen shows
    // only the invoice number. They go back to 0 when there is no invoice, so that those of the
    // previous asset do not linger.
    ID_Serie_Nota_Fiscal_para_Detalhe = achou ? r[0].trimmed().toInt() : 0;
    ID_Empresa_Transferencia = achou ? r[4].trimmed().toInt() : 0;
    edtNota_Fiscal_Venda->setText(achou ? r[1].trimmed() : QString());
    edtData_Emissao_Venda->setText(achou ? Data(r[2]) : QString());
    edtCliente->setText(achou ? r[3].trimmed() : QString());
    btnDetalhes_Nota_Venda->setEnabled(achou);
}

void TfrmAF_Ativo_Fixo::Separar_Grupo()
{
    // The group list in description order, the combo no longer following the subgroup row.
    Reabrir_Tabela(cdsAF_Grupo, QStringLiteral("Select ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo  From AF_Grupo"
                                               "  Order By Descricao_Grupo_Ativo_Fixo"));
    // The group is taken from the loaded subgroup row only when the asset itself has a subgroup.
    // On a new row the list may still hold the subgroup of the asset shown before, and its group
    // must not be carried over.
    const vx::Value subgrupo = cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_SubGrupo_Ativo_Fixo"))->value();
    const vx::Value grupo = cdsAF_SubGrupo.isEmpty() || subgrupo.isNull()
                                ? vx::Value()
                                : cdsAF_SubGrupo.fieldByName(QStringLiteral("ID_Grupo_Ativo_Fixo"))->value();
    cbGrupo->setKeyValue(grupo);
}

void TfrmAF_Ativo_Fixo::cbGrupoChange()
{
    // Reacts only to a choice made by the user during editing. Outside it, the list holds just the
    // subgroup of the asset shown and must not be widened.
    if (mostrando_ || !Editando())
        return;
    // Emptying the group changes nothing: the subgroup list and the asset's subgroup stay as they
    // were.
    const qint64 grupo = cbGrupo->keyValue().isNull() ? 0 : cbGrupo->keyValue().toInt();
    if (grupo <= 0)
        return;
    // Read before the list is replaced, then searched for in the new one. With subgroup 12
    // belonging to group 3, a change to group 5 does not find 12 and clears the field, so an asset
    // is not left with a subgroup outside the group shown.
    const vx::Value subgrupo = cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_SubGrupo_Ativo_Fixo"))->value();
    Reabrir_Tabela(cdsAF_SubGrupo, QStringLiteral("Select ID_Grupo_Ativo_Fixo, ID_SubGrupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo"
                                                  "  From AF_SubGrupo  Where ID_Grupo_Ativo_Fixo = ")
                                       + vx::sqlNumber(grupo) + QStringLiteral("  Order By Descricao_SubGrupo_Ativo_Fixo"));
    // A subgroup of another group no longer stands.
    if (!subgrupo.isNull() && !cdsAF_SubGrupo.locate(QStringLiteral("ID_SubGrupo_Ativo_Fixo"), subgrupo))
        cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_SubGrupo_Ativo_Fixo"))->clear();
}

// ---- Toolbar ----

void TfrmAF_Ativo_Fixo::btnIncluirClick()
{
    // A disabled widget cannot take the focus in Qt, so the controls are opened before the base
    // handler starts the new row.
    Habilitar(camposInclusao_, true);
    // These still show the previous asset. Mostrar_Ativo returns before the totals while editing,
    // so nothing else would empty them.
    for (QLineEdit *e : {edtAdicoes, edtBaixas, edtDepreciacoes, edtSaldo})
        e->clear();
    TfrmPadraoCadastro::btnIncluirClick();
    Separar_Grupo();
    // Done last, because the scroll caused by the new row may have written a description in the
    // meantime.
    edtDescricao_Produto->clear();
}

void TfrmAF_Ativo_Fixo::btnAlterarClick()
{
    if (Ativo_Atual() <= 0)
        return;
    // A filled write-off date closes the asset to changes. Removing it through btnData_BaixaClick
    // opens the asset again.
    if (!cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("Data_da_Baixa"))->isNull()) {
        vx::information(QStringLiteral("Impossível alterar este Ativo. Ativo já baixado!!!"));
        return;
    }
    Habilitar(camposAlteracao_, true);
    // None of these three is in the alteration list. Disabling them outright makes the result
    // independent of the state the form was in before.
    Habilitar({btnProcura_Produto, dbdeData_Aquisicao_, dbcalcValor_Aquisicao_}, false);
    // The plate can be changed only while the depreciation movements add up to exactly zero: a sum
    // of 0,00 enables the control and 150,00 disables it.
    dbedtIdentificador_->setEnabled(Somar_Movimentos_Ativo_Fixo(Ativo_Atual(), "2") == vx::Decimal());
    TfrmPadraoCadastro::btnAlterarClick();
    Separar_Grupo();
}

// Runs the checks in sequence, each refusal returning before the base handler saves, so the row
// stays in editing and can be corrected. The control being typed in is stored first, because the
// checks read the fields and not the controls.
void TfrmAF_Ativo_Fixo::btnconfirmarClick()
{
    if (!Editando())
        return;
    // 1.
    if (!Gravar_Controle_Atual())
        return;
    // Noted now because the save ends the Insert state, while the steps after it still need to
    // know whether the asset is new.
    const bool novo = cdsAF_Ativo_Fixo.state() == vx::DataSetState::Insert;
    const auto campo = [this](const char *nome) { return cdsAF_Ativo_Fixo.fieldByName(QString::fromLatin1(nome)); };
    // 2.
    const QString placa = campo("Identificador")->asString().trimmed();
    if (placa.isEmpty()) {
        vx::information(QStringLiteral("Favor Informar o Identificador(Placa) do Ativo Fixo!!!"));
        return;
    }
    // 3. The active assets of the company's group, this one aside.
    const QString repetidas = Select_Generico_Valor_SCT(
        QStringLiteral("Select Count(*)  From AF_Ativo_Fixo  Where Identificador = ") + vx::sqlText(placa)
        + QStringLiteral("    and Data_da_Baixa Is Null    and ID_Ativo_Fixo <> ") + vx::sqlNumber(campo("ID_Ativo_Fixo")->asInteger())
        + QStringLiteral("    and ID_Empresa In (") + Empresas_do_Grupo(frmMain->Empresa_Atual) + QStringLiteral(")"));
    // A plate becomes free again once its asset has a write-off date. Without leaving out the own
    // key, an active asset being altered would count as its own duplicate.
    if (repetidas.trimmed().toInt() >= 1) {
        vx::information(QStringLiteral("Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!"));
        return;
    }
    // 4.-6.
    const bool comPercentual = !campo("Perc_Depreciacao_Especifica")->isNull();
    // Percentage and unit must be both given or both empty. A null percentage counts as not given,
    // but a zero does not: unit 1 with an empty percentage is refused by the second test, and unit
    // 1 with 0 by the third.
    const bool comUnidade = campo("ID_Unidade_Depreciacao")->asInteger() > 0;
    if (comPercentual && !comUnidade) {
        vx::information(QStringLiteral("Você informou o Percentual de Depreciação, mas não informou a Unidade!!!"));
        return;
    }
    if (comUnidade && !comPercentual) {
        vx::information(QStringLiteral("Você informou  a Unidade de Depreciação, mas não informou o Percentual!!!"));
        return;
    }
    if (comPercentual && campo("Perc_Depreciacao_Especifica")->asDecimal() == vx::Decimal()) {
        vx::information(QStringLiteral("Percentual de Depreciação não pode ser zero!!!"));
        return;
    }
    // 7.
    const QDate aquisicao = campo("Data_Aquisicao")->asDateTime().date();
    // Date and value are copied before the save, since the command sent afterwards needs them and
    // the dataset may by then have changed state or position.
    const vx::Decimal valor = campo("Valor_Aquisicao")->asDecimal();
    TfrmPadraoCadastro::btnconfirmarClick();
    // 8.
    if (Atualizacao_OK) {
        // The first movement of a new asset is created by a separate command, sent only once the
        // row is saved. It names the asset by plate and company, not by key, which is why the
        // plate was checked for duplicates first. A refusal is shown as a warning and does not
        // undo the saved row.
        if (novo) {
            const Resposta_Comando resposta = Executar_Comando(
                Enviar_Comando_SCT, QStringLiteral("<inserir_movimento_inclusao_manual_ativo_fixo>")
                                        + Elemento_Comando("identificador", placa)
                                        + Elemento_Comando("id_empresa", frmMain->Empresa_Atual)
                                        + Elemento_Comando("data_aquisicao", vx::dateToStr(aquisicao))
                                        + Elemento_Comando("valor_aquisicao", vx::floatToStr(valor))
                                        + QStringLiteral("</inserir_movimento_inclusao_manual_ativo_fixo>"));
            // A refused inclusion leaves the asset without movements: it can still be deleted.
            if (!resposta.Aceito())
                vx::warning(resposta.Recusa);
        }
        // Placed after the command, so that the rows read again already reflect what it did.
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Ativo_Fixo"), novo);
        // Reached only when the save succeeded. Otherwise the controls stay enabled and the user
        // can go on correcting the row.
        Desabilitar_Campos();
    }
    // 9.
    Mostrar_Ativo();
}

void TfrmAF_Ativo_Fixo::btnCancelarClick()
{
    // The base handler goes first because Mostrar_Ativo reloads the subgroup and the totals only
    // when the form is no longer editing.
    TfrmPadraoCadastro::btnCancelarClick();
    Desabilitar_Campos();
    Mostrar_Ativo();
}

void TfrmAF_Ativo_Fixo::btnExcluirClick()
{
    const int ativo = Ativo_Atual();
    if (ativo <= 0)
        return;
    const QString movimentos = Select_Generico_Valor_Geral(
        QStringLiteral("Select Count(*)  From AF_Ativo_Fixo_Movimento  Where ID_Ativo_Fixo = ") + vx::sqlNumber(ativo));
    // A single movement of whatever type is enough to bar the deletion, including the one that
    // btnconfirmarClick requests for a new asset.
    if (movimentos.trimmed().toInt() > 0) {
        vx::information(QStringLiteral("Exclusão Manual de Ativo Fixo não permitida"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    Mostrar_Ativo();
}

void TfrmAF_Ativo_Fixo::btnFiltrarClick()
{
    QString filtro;
    // The search window answers with a whole select, not a condition, because the text is used
    // directly to reopen the list. Nothing has to be set before it is shown, hence the empty
    // argument.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmAF_Ativo_Fixo_Procura"), this, {},
                                        [&](QWidget &w) { filtro = w.property("sSQL_Filtro").toString(); });
    // Closed without a search: the list stays as it is.
    if (filtro.trimmed().isEmpty())
        return;
    // Kept as the window's current select as well as being opened, so that the two do not diverge.
    Sentenca_SQL_Atual = filtro;
    Reabrir_Tabela(cdsAF_Ativo_Fixo, filtro);
    if (cdsAF_Ativo_Fixo.isEmpty())
        vx::information(QStringLiteral("Não foram encontrados registros para esta procura"));
    // Needed for an empty result too: it blanks the texts and disables both invoice buttons.
    Mostrar_Ativo();
}

// Switches the write-off on or off according to the present date: an empty one is filled after a
// check of the balance, and a filled one is removed after a confirmation. It does not run during
// editing, since it posts and sends the row by itself.
void TfrmAF_Ativo_Fixo::btnData_BaixaClick()
{
    const int ativo = Ativo_Atual();
    if (ativo <= 0 || Editando())
        return;
    vx::Field *baixa = cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("Data_da_Baixa"));
    const QString preset = QStringLiteral("  /  /    ");
    // Stays a null value on the removal path, so the assignment further down then clears the date.
    vx::Value nova;
    if (baixa->isNull()) {
        // The balance must be exactly zero: 0,01 left over is enough to refuse the write-off.
        if (Calcular_Saldo_Ativo_Fixo(ativo) != vx::Decimal()) {
            vx::information(QStringLiteral("O Saldo do Ativo deve estar Zerado para que seja preenchida a Data da Baixa!!!"));
            return;
        }
        const std::optional<QString> texto =
            vx::inputBox(QStringLiteral("Data da Baixa"), QStringLiteral("Informe a Data da Baixa do Ativo"), preset);
        // Cancelling, an empty text and the untouched mask all count as giving up, and the asset
        // is left as it was without a message.
        if (!texto || texto->trimmed().isEmpty() || *texto == preset)
            return;
        const QDate data = vx::strToDate(texto->trimmed()); // refuses a text that is no date, with its message
        // The time is set to midnight and the value written in the ISO form: 5 March 2024 becomes
        // "2024-03-05 00:00:00".
        nova = vx::Value(QDateTime(data, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    } else if (!vx::confirm(QStringLiteral("Deseja realmente retirar a Data da Baixa do Ativo?"))) {
        return;
    }
    // Sent at once: the row leaves editing whatever the server answers.
    cdsAF_Ativo_Fixo.edit();
    baixa->setValue(nova);
    cdsAF_Ativo_Fixo.post();
    try {
        cdsAF_Ativo_Fixo.applyUpdates(0);
    } catch (...) {
        // Without this the refused date would remain in the dataset as a pending change and be
        // shown as if it had been saved. The exception is then passed on, so that the failure is
        // still reported to the caller.
        cdsAF_Ativo_Fixo.cancelUpdates();
        Mostrar_Ativo();
        throw;
    }
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Ativo_Fixo"), false);
    Mostrar_Ativo();
}

void TfrmAF_Ativo_Fixo::btnMovimentacao_AtivoClick()
{
    const int ativo = Ativo_Atual();
    if (ativo <= 0 || Editando())
        return;
    {
        // The key and the plate are set between construction and showing, so the movement window
        // can rely on them only from the moment it is shown. The inner block destroys that window
        // before the asset list is reopened.
        TfrmAF_Ativo_Fixo_Movimento movimento(this);
        movimento.ID_Ativo_Fixo = ativo;
        movimento.Identificador = cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("Identificador"))->asString().trimmed();
        vx::showModal(movimento);
    }
    // The movements may have changed while the window was open, so the row is read again and the
    // totals and invoices are worked out anew.
    Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Ativo_Fixo"), false);
    Mostrar_Ativo();
}

void TfrmAF_Ativo_Fixo::btnProcura_ProdutoClick()
{
    if (!Editando())
        return;
    int produto = 0;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            w.setProperty("Somente_Materiais_Improdutivos", true);
        },
        [&](QWidget &w) {
            produto = w.property("ID_Produto_Selecionado").toInt();
        });
    // Closing the search without a choice keeps the product the row already has.
    if (produto <= 0)
        return;
    // The description is not bound to the dataset, so it has to be written together with the key.
    cdsAF_Ativo_Fixo.fieldByName(QStringLiteral("ID_Produto"))->setAsInteger(produto);
    edtDescricao_Produto->setText(Descricao_Produto(produto));
}

void TfrmAF_Ativo_Fixo::btnDetalhes_Nota_AquisicaoClick()
{
    // The receipt window is opened only for a user who has its menu item; for others the click
    // ends here.
    const QString permitido = Select_Generico_Valor_SCO(
        QStringLiteral("Select Count(*)  From CA_Modulo_Menu_Entidade  Where ID_Entidade = ") + vx::sqlNumber(frmMain->Entidade_Atual)
        + QStringLiteral("    and ID_Menu = ") + vx::sqlNumber(kMenu_Recebimento));
    if (permitido.trimmed().toInt() <= 0)
        return;
    // The number is read back from the text that Mostrar_Nota_Aquisicao filled. Its button is
    // enabled only when a receipt was found, so the text is not empty at this point.
    const int recebimento = edtAR->text().trimmed().toInt();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                        [recebimento](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", recebimento); });
}

void TfrmAF_Ativo_Fixo::btnDetalhes_Nota_VendaClick()
{
    // Copied into locals so that the callback captures plain values; naming the members inside it
    // would capture the window's pointer instead.
    const int empresa = ID_Empresa_Transferencia, serie = ID_Serie_Nota_Fiscal_para_Detalhe;
    // The number comes from the screen and the other two keys from the members. Mostrar_Nota_Venda
    // sets all three from the same row, so they describe one invoice.
    const int nota = edtNota_Fiscal_Venda->text().trimmed().toInt();
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmFA_Nota_Fiscal"), this, [=](QWidget &w) {
        w.setProperty("ID_Empresa", empresa);
        w.setProperty("ID_Serie", serie);
        w.setProperty("ID_Nota_Fiscal", nota);
    });
}

void registerWindows_UfrmAF_Ativo_Fixo()
{
    // The string is the name the registry knows the window by, so it has to match the one callers
    // pass to open.
    vx::registerWindow<TfrmAF_Ativo_Fixo>(QStringLiteral("TfrmAF_Ativo_Fixo"));
}
