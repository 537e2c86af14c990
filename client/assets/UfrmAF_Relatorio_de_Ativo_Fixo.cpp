/*
 * Prints the assets standing at a base date, valued as of the end of that day. The constructor
 * opens the lists for the filters and only binds the asset dataset. The print button checks the
 * dates in order, has Sentenca_Relatorio turn the window's criteria into one select, reopens the
 * dataset with it and passes a cloned cursor to the report. The product filter is the exception
 * among the criteria: it lives in ID_Produto_Selecionado, not in the control that shows it.
 */
#include "client/assets/UfrmAF_Relatorio_de_Ativo_Fixo.h"

#include "client/assets/Consultas_Ativo_Fixo.h"
#include "client/assets/UfrmAF_Ativo_Fixo_Movimento.h"
#include "client/assets/UrptAF_Relatorio_de_Ativo_Fixo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "domain/Codes.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace Relacao_Ativos {

// The module passed along with the provider name for each dataset of this window.
const QString kModulo_Relacao = QStringLiteral("SCT");

} // namespace Relacao_Ativos

TfrmAF_Relatorio_de_Ativo_Fixo::TfrmAF_Relatorio_de_Ativo_Fixo(QWidget *owner) : QDialog(owner)
{
    using namespace Relacao_Ativos;
    setObjectName(QStringLiteral("frmAF_Relatorio_de_Ativo_Fixo"));
    setWindowTitle(QStringLiteral("Relação de Ativos"));

    Abrir_Tabela(cdsAF_Grupo, kModulo_Relacao, QStringLiteral("dspAF_Grupo"),
                 QStringLiteral("Select ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo  From AF_Grupo  Order By Descricao_Grupo_Ativo_Fixo"));
    // Opened for group 0, as none is chosen yet; dblkpGrupoChange reopens it for the chosen one.
    Abrir_Tabela(cdsAF_SubGrupo, kModulo_Relacao, QStringLiteral("dspAF_SubGrupo"), Sentenca_SubGrupos_Ativo(0));
    Abrir_Tabela(cdsAF_Departamento, kModulo_Relacao, QStringLiteral("dspAF_Departamento"),
                 QStringLiteral("Select ID_Departamento, Descricao_Departamento  From AF_Departamento"));
    // Only bound here: the select depends on the criteria and is given at print time.
    cdsAF_Ativo_Fixo.bind(frmMain->Conexao(), kModulo_Relacao, QStringLiteral("dspAF_Ativo_Fixo"));

    vx::FormBuilder form(this);
    auto l1 = form.row();
    dblkpGrupo = Lista_Ativo(l1, QStringLiteral("Grupo"), QStringLiteral("dblkpGrupo"), cdsAF_Grupo, QStringLiteral("ID_Grupo_Ativo_Fixo"),
                             QStringLiteral("Descricao_Grupo_Ativo_Fixo"));
    dblkpGrupo->onChange = [this] { dblkpGrupoChange(); };
    dblkpSubGrupo = Lista_Ativo(l1, QStringLiteral("SubGrupo"), QStringLiteral("dblkpSubGrupo"), cdsAF_SubGrupo,
                                QStringLiteral("ID_SubGrupo_Ativo_Fixo"), QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"));
    l1.stretch();

    auto l2 = form.row();
    dblkpDepartamento = Lista_Ativo(l2, QStringLiteral("Departamento"), QStringLiteral("dblkpDepartamento"), cdsAF_Departamento,
                                    QStringLiteral("ID_Departamento"), QStringLiteral("Descricao_Departamento"));
    edtDescricao_Produto = l2.field<QLineEdit>(QStringLiteral("Produto"), QStringLiteral("edtDescricao_Produto"));
    // The text is for show only. Typing in it would not change ID_Produto_Selecionado, the key the
    // select uses.
    edtDescricao_Produto->setReadOnly(true);
    // Wide enough for 30 capital Ms in the field's own font.
    edtDescricao_Produto->setMinimumWidth(edtDescricao_Produto->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('M'))));
    btnProduto = l2.button(QStringLiteral("btnProduto"), QStringLiteral("..."), [this] { btnProdutoClick(); });
    // Push buttons in a QDialog are auto-default, so with the focus here Enter would open the
    // product search; this leaves Enter to btnImprimir.
    btnProduto->setAutoDefault(false);
    l2.stretch();

    auto l3 = form.row();
    edtData_Base = l3.field(QStringLiteral("Data Base"), QStringLiteral("edtData_Base"), new vx::DBDateEdit);
    auto aquisicao = l3.group(QStringLiteral("gbData_Aquisicao"), QStringLiteral("Data Aquisição")).row();
    edtData_Inicial = aquisicao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = aquisicao.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    l3.stretch();

    auto botoes = form.row();
    chkListar_Todas_Filiais =
        botoes.add(QStringLiteral("chkListar_Todas_Filiais"), new QCheckBox(QStringLiteral("Listar Todas Filiais")));
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
    btnImprimir->setDefault(true);
}

void TfrmAF_Relatorio_de_Ativo_Fixo::dblkpGrupoChange()
{
    // Cleared before the reload: a subgroup of the former group, combined with the new group's
    // condition, would match no asset.
    dblkpSubGrupo->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsAF_SubGrupo, Sentenca_SubGrupos_Ativo(Chave_Lista_Ativo(dblkpGrupo)));
}

void TfrmAF_Relatorio_de_Ativo_Fixo::btnProdutoClick()
{
    // A key of 0 or less empties the text and also drops the product condition from the select, so
    // the field and the filter stay in step.
    ID_Produto_Selecionado = Procurar_Produto_Ativo(this);
    edtDescricao_Produto->setText(ID_Produto_Selecionado > 0 ? Descricao_Produto_Ativo(ID_Produto_Selecionado) : QString());
}

QString TfrmAF_Relatorio_de_Ativo_Fixo::Sentenca_Relatorio() const
{
    namespace Tipo = vx::domain::Tipo_Movimento_Ativo;
    // Every value as it stood at the end of the base day.
    const QString corte = vx::sqlPeriodEnd(edtData_Base->date());
    // All four sums take the same cutoff, so the columns of a row agree with one another. Kept in
    // a variable only for legibility: the select places it through %2, once in the current value
    // and once in the entries.
    const QString entradas = Soma_Movimentos_Ativo(Tipo::Entradas, corte);
    // %1 is the depreciations, %2 the entries, %3 the exits, %4 the write-offs and %5 the cutoff.
    // Entries of 1000.00 and exits of 300.00 give a current value of 700.00. With a base date of
    // 31 March, an asset acquired that day is listed, one written off that day is not, and one
    // written off on 1 April still is. Recebimento takes up to six characters after the four of
    // the prefix: 'AR: 123456 x' gives 123456.
    QString sql =
        QStringLiteral(
            "Select A.ID_Ativo_Fixo, A.ID_Empresa, A.Identificador, A.Data_Aquisicao, A.Observacao, A.Data_da_Baixa,"
            " Case When A.Observacao Like 'AR: %' Then Substring(A.Observacao, 5, 6) Else '' End as Recebimento,"
            " Cast(IsNull(A.Valor_Aquisicao, 0) as decimal(18,2)) as Valor_Aquisicao, P.Descricao_Produto,"
            " IsNull(S.Descricao_SubGrupo_Ativo_Fixo, '') as Descricao_SubGrupo_Ativo_Fixo,"
            " IsNull(D.Descricao_Departamento, '') as Descricao_Departamento,"
            " IsNull(G.Descricao_Grupo_Ativo_Fixo, '') as Descricao_Grupo_Ativo_Fixo,"
            " Cast(%1 as decimal(18,2)) as Valor_Depreciado, Cast(%2 - %3 as decimal(18,2)) as Valor_Atual_Bem,"
            " Cast(%2 as decimal(18,2)) as Valores_Movimento_Entrada, Cast(%4 as decimal(18,2)) as Valores_Movimento_Saida,"
            " E.Nome_Fantasia_Empresa"
            "  From AF_Ativo_Fixo A"
            "  Inner Join PG_Empresa E On E.ID_Empresa = A.ID_Empresa"
            "  Left Join CE_Produto P On P.ID_Produto = A.ID_Produto"
            "  Left Join AF_SubGrupo S On S.ID_SubGrupo_Ativo_Fixo = A.ID_SubGrupo_Ativo_Fixo"
            "  Left Join AF_Grupo G On G.ID_Grupo_Ativo_Fixo = S.ID_Grupo_Ativo_Fixo"
            "  Left Join AF_Departamento D On D.ID_Departamento = A.ID_Departamento"
            "  Where A.Data_Aquisicao <= %5    and (A.Data_da_Baixa Is Null or A.Data_da_Baixa > %5)")
            .arg(Soma_Movimentos_Ativo(Tipo::Depreciacoes, corte), entradas,
                 Soma_Movimentos_Ativo(Tipo::Saidas, corte), Soma_Movimentos_Ativo(Tipo::Baixas, corte), corte);
    // The select so far ends inside its Where, so each condition from here on starts with "and",
    // and they all have to be added before the Order By. The list of companies goes between the
    // parentheses of In, which SQL does not accept empty.
    if (chkListar_Todas_Filiais->isChecked())
        sql += QStringLiteral("    and A.ID_Empresa In (") + Empresas_do_Grupo(frmMain->Empresa_Atual) + QLatin1Char(')');
    else
        sql += QStringLiteral("    and A.ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (ID_Produto_Selecionado > 0)
        sql += QStringLiteral("    and A.ID_Produto = ") + vx::sqlNumber(ID_Produto_Selecionado);
    // For this list and the next two, a key that is not above 0 means no choice and adds no
    // condition.
    if (Chave_Lista_Ativo(dblkpSubGrupo) > 0)
        sql += QStringLiteral("    and A.ID_SubGrupo_Ativo_Fixo = ") + vx::sqlNumber(Chave_Lista_Ativo(dblkpSubGrupo));
    if (Chave_Lista_Ativo(dblkpDepartamento) > 0)
        sql += QStringLiteral("    and A.ID_Departamento = ") + vx::sqlNumber(Chave_Lista_Ativo(dblkpDepartamento));
    // The asset row holds only its subgroup, so the group is tested on the joined AF_SubGrupo.
    // With a group chosen, assets without a subgroup drop out, although the left join lets them in
    // otherwise.
    if (Chave_Lista_Ativo(dblkpGrupo) > 0)
        sql += QStringLiteral("    and S.ID_Grupo_Ativo_Fixo = ") + vx::sqlNumber(Chave_Lista_Ativo(dblkpGrupo));
    // Either end may be blank, which leaves that side open. The final date goes through
    // sqlPeriodEnd, so that the whole last day counts.
    if (!edtData_Inicial->isEmpty())
        sql += QStringLiteral("    and A.Data_Aquisicao >= ") + vx::sqlDate(edtData_Inicial->date());
    if (!edtData_Final->isEmpty())
        sql += QStringLiteral("    and A.Data_Aquisicao <= ") + vx::sqlPeriodEnd(edtData_Final->date());
    // The group name sorted on is empty for assets without a group, which puts them first within
    // their company.
    return sql + QStringLiteral("  Order By A.ID_Empresa, Descricao_Grupo_Ativo_Fixo, A.Data_Aquisicao");
}

void TfrmAF_Relatorio_de_Ativo_Fixo::btnImprimirClick()
{
    // 1.
    if (edtData_Base->isEmpty()) {
        // Nothing below can do without this date: it is the upper limit of the other checks and
        // the cutoff of every sum.
        vx::information(QStringLiteral("É Obrigatório Informar a Data Base!!!"));
        return;
    }
    const QDate base = edtData_Base->date();
    // 2.
    if (!edtData_Final->isEmpty() && !edtData_Inicial->isEmpty() && edtData_Final->date() < edtData_Inicial->date()) {
        // Compared only when both ends are filled. The test is strict, so a range of a single day
        // passes.
        vx::information(QStringLiteral("Data de Aquisição Inicial não pode ser Maior que a Final!!!"));
        return;
    }
    // 3.
    if (!edtData_Final->isEmpty() && edtData_Final->date() > base) {
        // A final date equal to the base date is accepted; with a base of 31 March, 1 April is
        // refused.
        vx::information(QStringLiteral("Data de Aquisição Final não pode ser Maior que a Data Base!!!"));
        return;
    }
    // 4.
    if (!edtData_Inicial->isEmpty() && edtData_Inicial->date() > base) {
        // This matters when the final date is blank; with both ends filled, the two checks before
        // already keep the initial date within the base. Past the base date the select could find
        // nothing, as it also asks for acquisitions up to that date.
        vx::information(QStringLiteral("Data de Aquisição Inicial não pode ser Maior que a Data Base!!!"));
        return;
    }
    // 5.
    Reabrir_Tabela(cdsAF_Ativo_Fixo, Sentenca_Relatorio());
    // 6.
    if (cdsAF_Ativo_Fixo.isEmpty()) {
        // The window stays open with its criteria, ready for another try.
        vx::information(QStringLiteral("Não existem registros de Ativo Fixo a serem impressos com os parâmetros informados"));
        return;
    }
    // The report lives only for this call and walks its own cursor over the rows already selected,
    // whose dataset belongs to the window.
    TrptAF_Relatorio_de_Ativo_Fixo relatorio(this);
    relatorio.cdsAF_Ativo_Fixo.cloneCursor(cdsAF_Ativo_Fixo, true, false);
    relatorio.Visualizar();
}

void registerWindows_UfrmAF_Relatorio_de_Ativo_Fixo()
{
    vx::registerWindow<TfrmAF_Relatorio_de_Ativo_Fixo>(QStringLiteral("TfrmAF_Relatorio_de_Ativo_Fixo"));
}
