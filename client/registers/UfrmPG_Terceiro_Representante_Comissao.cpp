/*
 * Edits one row of PG_Terceiro_Representante on top of the standard register form. The constructor
 * declares the fields and opens the register with ids of zero, since the inputs are not known yet.
 * FormShow then takes the inputs, replaces the select with the one for the wanted pair and reopens
 * the dataset before the base class does its own work. Confirming first moves the focus, then
 * leaves the saving to the base class.
 */
#include "client/registers/UfrmPG_Terceiro_Representante_Comissao.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

namespace {

// The single source of the select, used for the opening in the constructor and again in FormShow,
// so both return the same columns.
QString Sentenca_Comissao(int ID_Terceiro, int ID_Representante)
{
    return QStringLiteral("Select *  From PG_Terceiro_Representante  Where ID_Terceiro = %1   and ID_Representante = %2")
        .arg(vx::sqlNumber(ID_Terceiro), vx::sqlNumber(ID_Representante));
}

} // namespace

TfrmPG_Terceiro_Representante_Comissao::TfrmPG_Terceiro_Representante_Comissao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPG_Terceiro_Representante_Comissao"));
    setWindowTitle(QStringLiteral("Cadastro de Percentuais de Comissão"));
    // Hiding the buttons goes together with the empty btnIncluirClick and btnExcluirClick
    // overrides in the class: a call that arrives by another route than the button does nothing
    // either.
    for (QToolButton *b : {btnIncluir, btnExcluir, btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnFiltrar})
        b->setVisible(false);

    auto form = Formulario(cdsPG_Terceiro_Representante);
    form.field({"ID_Terceiro", "Terceiro", vx::FieldType::Integer, 0, vx::ReadOnly | vx::Hidden});
    form.field({"ID_Representante", "Representante", vx::FieldType::Integer, 0, vx::ReadOnly | vx::Hidden});
    auto materia = form.group(QStringLiteral("grpMateria_Prima"), QStringLiteral("Matéria-Prima"));
    materia.calc({"MP_Perc_Comissao_Representante", "Comissão Representante", vx::FieldType::BCD});
    materia.calc({"MP_Perc_Comissao_Comprador", "Comissão Comprador", vx::FieldType::BCD});
    auto acabado = form.group(QStringLiteral("grpProduto_Acabado"), QStringLiteral("Produto Acabado"));
    acabado.calc({"PA_Perc_Comissao_Representante", "Comissão Representante", vx::FieldType::BCD});
    acabado.calc({"PA_Perc_Comissao_Comprador", "Comissão Comprador", vx::FieldType::BCD});
    form.stretch();
    for (const char *nome : {"MP_Perc_Comissao_Representante", "MP_Perc_Comissao_Comprador", "PA_Perc_Comissao_Representante",
                             "PA_Perc_Comissao_Comprador"}) {
        // The fields exist only once the calc calls above have declared them. The format keeps one
        // digit before the separator, so zero shows as a zero with two decimals and not as an
        // empty cell.
        vx::Field *f = cdsPG_Terceiro_Representante.fieldByName(QString::fromLatin1(nome));
        f->setPrecision(6, 2);
        f->setDisplayFormat(QStringLiteral("###,##0.00"));
    }
    Abrir_Cadastro(QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro_Representante"), Sentenca_Comissao(0, 0));
}

void TfrmPG_Terceiro_Representante_Comissao::FormShow()
{
    vx::takeProperty(this, "ID_Representante", ID_Representante);
    vx::takeProperty(this, "ID_Terceiro", ID_Terceiro);
    // Both the default and the current select get the same text, so neither keeps the zero ids
    // from the constructor. This must happen before the base FormShow runs.
    Sentenca_SQL_Padrao = Sentenca_Comissao(ID_Terceiro, ID_Representante);
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPG_Terceiro_Representante, Sentenca_SQL_Atual);
    TfrmPadraoCadastro::FormShow();
}

void TfrmPG_Terceiro_Representante_Comissao::btnconfirmarClick()
{
    // The value being typed is written before the change goes.
    focusNextChild();
    TfrmPadraoCadastro::btnconfirmarClick();
}

void registerWindows_UfrmPG_Terceiro_Representante_Comissao()
{
    vx::registerWindow<TfrmPG_Terceiro_Representante_Comissao>(QStringLiteral("TfrmPG_Terceiro_Representante_Comissao"));
}
