/*
 * Builds the SQL that narrows the list of tax assessments, without running it. Three lookups offer
 * a type, a year and a month, and the month list is reopened whenever the year changes, so the
 * year has to be chosen first. The filter button turns the chosen keys into conditions on top of
 * the current company and closes the dialog as accepted, leaving the caller to read the text.
 */
#include "client/tax/UfrmLF_Apuracao_Procura.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

// Maps a null key to 0, so callers test for a choice with "> 0" and treat 0 as no condition.
qint64 Chave_Escolhida(const vx::DBLookupComboBox *Lista) { return Lista->keyValue().isNull() ? 0 : Lista->keyValue().toInt(); }

TfrmLF_Apuracao_Procura::TfrmLF_Apuracao_Procura(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLF_Apuracao_Procura"));
    setWindowTitle(QStringLiteral("Procura e Apuração"));
    Abrir_Tabela(cdsLF_Tipo_Apuracao, QStringLiteral("SLF"), QStringLiteral("dspLF_Tipo_Apuracao"),
                 QStringLiteral("Select *  From LF_Tipo_Apuracao "));
    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"),
                 QStringLiteral("Select *  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S")));
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(0));

    vx::FormBuilder form(this);
    const auto lista = [&](const QString &titulo, const QString &nome, vx::ClientDataSet &ds, const char *chave, const char *mostrar) {
        auto *l = form.field(titulo, nome, new vx::DBLookupComboBox());
        l->setListSource(&ds);
        l->setLookupField(QString::fromLatin1(chave));
        l->setLookupDisplay(QString::fromLatin1(mostrar));
        return l;
    };
    dblkpTipo_Apuracao = lista(QStringLiteral("Tipo Apuração"), QStringLiteral("dblkpTipo_Apuracao"), cdsLF_Tipo_Apuracao, "ID_Tipo_Apuracao",
                               "Descricao_Tipo_Apuracao");
    dblkpAno = lista(QStringLiteral("Ano"), QStringLiteral("dblkpAno"), cdsCT_Ano, "Ano", "Ano");
    dblkpMes = lista(QStringLiteral("Mês"), QStringLiteral("dblkpMes"), cdsCT_Ano_Mes, "Mes", "Nome_do_Mes");
    dblkpAno->onChange = [this] { dblkpAnoChange(); };
    btnFiltrar = form.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    form.stretch();
}

void TfrmLF_Apuracao_Procura::dblkpAnoChange()
{
    // The month is cleared before its list changes; otherwise a key picked under the previous year
    // could remain selected and enter the filter.
    dblkpMes->setKeyValue(vx::Value());
    Reabrir_Tabela(cdsCT_Ano_Mes, Sentenca_Meses_Contabeis(int(Chave_Escolhida(dblkpAno))));
}

void TfrmLF_Apuracao_Procura::btnFiltrarClick()
{
    const qint64 tipo = Chave_Escolhida(dblkpTipo_Apuracao), ano = Chave_Escolhida(dblkpAno), mes = Chave_Escolhida(dblkpMes);
    if (tipo <= 0 && ano <= 0 && mes <= 0) {
        vx::information(QStringLiteral("Obrigatório informar algum parametro para filtrar"));
        return;
    }
    QString sql = QStringLiteral("Select *  From LF_Apuracao  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (tipo > 0)
        sql += QStringLiteral("   and ID_Tipo_Apuracao = ") + vx::sqlNumber(tipo);
    if (ano > 0)
        sql += QStringLiteral("   and Ano = ") + vx::sqlNumber(ano);
    // The month narrows the select only together with a year. Type 2, year 2024 and month 3 give
    // all three conditions; type 2 with no year gives only the type.
    if (ano > 0 && mes > 0)
        sql += QStringLiteral("   and Mes = ") + vx::sqlNumber(mes);
    // Assigned only on this path, after the check above, so a non-empty text tells the caller that
    // a filter was confirmed.
    Sentenca_SQL_Filtro = sql;
    accept();
}

void registerWindows_UfrmLF_Apuracao_Procura()
{
    vx::registerWindow<TfrmLF_Apuracao_Procura>(QStringLiteral("TfrmLF_Apuracao_Procura"));
}
