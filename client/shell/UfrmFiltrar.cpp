#include "client/shell/UfrmFiltrar.h"

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

const QString TfrmFiltrar::Campo_ComboBox = QStringLiteral("Campo_ComboBox");
const QString TfrmFiltrar::Campo_Data = QStringLiteral("Campo_Data");
const QString TfrmFiltrar::Campo_Numerico = QStringLiteral("Campo_Numerico");
const QString TfrmFiltrar::Campo_Texto = QStringLiteral("Campo_Texto");

namespace {

// Where the clauses of a select's outer level start (-1 when absent): its WHERE, and the
// first of GROUP BY, HAVING and ORDER BY. Quoted texts and names, comments and everything
// inside parentheses (sub-selects, function arguments) are skipped.
struct Clausulas {
    qsizetype where = -1;
    qsizetype cauda = -1;
};

bool parteDeNome(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$' || c == u'.';
}

Clausulas analisarSelect(const QString &sql)
{
    Clausulas r;
    const qsizetype n = sql.size();
    int nivel = 0;
    qsizetype i = 0;
    auto palavraEm = [&](qsizetype pos) {
        qsizetype fim = pos;
        while (fim < n && parteDeNome(sql[fim]))
            ++fim;
        return sql.mid(pos, fim - pos);
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar proximo = i + 1 < n ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar fecha = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == fecha) {
                    if (fecha != u']' && i + 1 < n && sql[i + 1] == fecha) { // '' inside a text
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (c == u'-' && proximo == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && proximo == u'*') {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            continue;
        }
        if (c == u'(') {
            ++nivel;
            ++i;
            continue;
        }
        if (c == u')') {
            if (nivel > 0)
                --nivel;
            ++i;
            continue;
        }
        if (parteDeNome(c)) {
            const QString palavra = palavraEm(i);
            if (nivel == 0 && r.cauda < 0) {
                if (palavra.compare(QLatin1String("where"), Qt::CaseInsensitive) == 0) {
                    if (r.where < 0)
                        r.where = i;
                } else if (palavra.compare(QLatin1String("having"), Qt::CaseInsensitive) == 0) {
                    r.cauda = i;
                } else if (palavra.compare(QLatin1String("group"), Qt::CaseInsensitive) == 0
                           || palavra.compare(QLatin1String("order"), Qt::CaseInsensitive) == 0) {
                    qsizetype j = i + palavra.size();
                    while (j < n && sql[j].isSpace())
                        ++j;
                    if (j > i + palavra.size() && palavraEm(j).compare(QLatin1String("by"), Qt::CaseInsensitive) == 0)
                        r.cauda = i;
                }
            }
            i += palavra.size();
            continue;
        }
        ++i;
    }
    return r;
}

QString semBrancosAoFim(const QString &text)
{
    qsizetype fim = text.size();
    while (fim > 0 && text[fim - 1].isSpace())
        --fim;
    return text.left(fim);
}

// The key chosen in a lookup combo as a literal of the field's type.
QString literalDaChave(const vx::Field &field, const vx::Value &key)
{
    if (vx::isNumeric(field.dataType())) {
        if (const auto number = vx::Decimal::tryParse(key.toString()))
            return vx::sqlNumber(*number);
    }
    return vx::sqlText(key.toString());
}

} // namespace

QString TfrmFiltrar::Montar_Sentenca_SQL(const QString &base, const QString &condicao1,
                                         const QString &conector, const QString &condicao2)
{
    if (condicao1.isEmpty())
        return base;
    const Clausulas c = analisarSelect(base);
    const QString corpo = semBrancosAoFim(c.cauda < 0 ? base : base.left(c.cauda));
    const QString ordenacao = c.cauda < 0 ? QString() : base.mid(c.cauda);
    QString sql = corpo + (c.where >= 0 ? QStringLiteral(" And ") : QStringLiteral(" Where ")) + condicao1;
    if (!condicao2.isEmpty() && !conector.isEmpty())
        sql += u' ' + conector + u' ' + condicao2;
    if (!ordenacao.trimmed().isEmpty())
        sql += u' ' + ordenacao;
    return sql;
}

TfrmFiltrar::TfrmFiltrar(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFiltrar"));
    setWindowTitle(QStringLiteral("Filtros"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    dsFiltrar.setAutoEdit(false);

    vx::FormBuilder form(this);
    lblFiltrar_por = form.label(QStringLiteral("lblFiltrar_por"), QStringLiteral("Filtrar por:"));
    QFont bold = lblFiltrar_por->font();
    bold.setBold(true);
    lblFiltrar_por->setFont(bold);

    auto criarLinha = [](vx::FormBuilder row, int n) {
        const QString s = QString::number(n);
        Linha l{};
        l.campo = row.add(QStringLiteral("cbFiltro") + s, new QComboBox, QStringLiteral("Campo"));
        l.entre = row.label(QStringLiteral("lblEntre") + s, QStringLiteral("Entre:"));
        l.inicial = row.add(QStringLiteral("DEDataInicial") + s, new vx::DateEdit, QStringLiteral("Data inicial"));
        l.e = row.label(QStringLiteral("lblE") + s, QStringLiteral("e"));
        l.final_ = row.add(QStringLiteral("DEDataFinal") + s, new vx::DateEdit, QStringLiteral("Data final"));
        l.texto = row.add(QStringLiteral("edtTexto") + s, new QLineEdit, QStringLiteral("Texto"));
        l.emBranco = row.add(QStringLiteral("chkEm_Branco") + s, new QCheckBox(QStringLiteral("Em Branco")));
        l.combo = row.add(QStringLiteral("rxcbFiltro") + s, new vx::DBLookupComboBox, QStringLiteral("Valor"));
        l.numero = row.add(QStringLiteral("rxcalcFiltro") + s, new vx::CalcEdit, QStringLiteral("Número"));
        l.campo->setMinimumWidth(160);
        for (QWidget *w : std::initializer_list<QWidget *>{l.entre, l.inicial, l.e, l.final_, l.texto, l.emBranco, l.combo, l.numero})
            w->setVisible(false);
        return l;
    };
    linha1_ = criarLinha(form.row(), 1);
    cbAnd_Or = form.add(QStringLiteral("cbAnd_Or"), new QComboBox, QStringLiteral("E / OU"));
    cbAnd_Or->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    cbAnd_Or->setCurrentIndex(-1);
    cbAnd_Or->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    linha2_ = criarLinha(form.row(), 2);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"), [this] { btnFiltrarClick(); });
    lboxNumero_do_Campo = form.add(QStringLiteral("lboxNumero_do_Campo"), new QListWidget);
    lboxNumero_do_Campo->setVisible(false);

    cbFiltro1 = linha1_.campo;
    lblEntre1 = linha1_.entre;
    DEDataInicial1 = linha1_.inicial;
    lblE1 = linha1_.e;
    DEDataFinal1 = linha1_.final_;
    edtTexto1 = linha1_.texto;
    chkEm_Branco1 = linha1_.emBranco;
    rxcbFiltro1 = linha1_.combo;
    rxcalcFiltro1 = linha1_.numero;
    cbFiltro2 = linha2_.campo;
    lblEntre2 = linha2_.entre;
    DEDataInicial2 = linha2_.inicial;
    lblE2 = linha2_.e;
    DEDataFinal2 = linha2_.final_;
    edtTexto2 = linha2_.texto;
    chkEm_Branco2 = linha2_.emBranco;
    rxcbFiltro2 = linha2_.combo;
    rxcalcFiltro2 = linha2_.numero;

    for (const Linha *l : {&linha1_, &linha2_}) {
        QObject::connect(l->campo, &QComboBox::currentIndexChanged, this, [this, l] { Escolher_Campo(*l); });
        QObject::connect(l->emBranco, &QCheckBox::toggled, this, [l] { l->texto->clear(); });
    }
}

void TfrmFiltrar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmFiltrar::FormShow()
{
    lboxNumero_do_Campo->clear();
    cbFiltro1->clear();
    cbFiltro2->clear();
    if (const vx::ClientDataSet *ds = dsFiltrar.dataSet()) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const vx::Field *f = ds->field(i);
            if (f->isCalculated() || !f->visible())
                continue;
            lboxNumero_do_Campo->addItem(QString::number(i));
            cbFiltro1->addItem(f->displayLabel());
            cbFiltro2->addItem(f->displayLabel());
        }
    }
    // A list starts with no field chosen.
    cbFiltro1->setCurrentIndex(-1);
    cbFiltro2->setCurrentIndex(-1);
    if (Formulario_Anterior)
        Formulario_Anterior->Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
}

vx::Field *TfrmFiltrar::Campo(int posicao) const
{
    const vx::ClientDataSet *ds = dsFiltrar.dataSet();
    if (!ds || posicao < 0 || posicao >= lboxNumero_do_Campo->count())
        return nullptr;
    return ds->field(lboxNumero_do_Campo->item(posicao)->text().toInt());
}

QString TfrmFiltrar::Retornar_Tipo_Campo(int posicao, vx::DBLookupComboBox *combo, bool copiar)
{
    const vx::Field *field = Campo(posicao);
    if (!field)
        return Campo_Texto;
    bool comCombo = false;
    if (Formulario_Anterior) {
        for (vx::DBLookupComboBox *c : vx::lookupCombos(Formulario_Anterior)) {
            if (c->window() == this) // this dialog is a child of the window too
                continue;
            if (c->dataField().compare(field->fieldName(), Qt::CaseInsensitive) != 0)
                continue;
            comCombo = true;
            if (copiar && combo)
                combo->copyLookupSettings(*c);
        }
    }
    if (comCombo)
        return Campo_ComboBox;
    switch (field->dataType()) {
    case vx::FieldType::Date:
    case vx::FieldType::Time:
    case vx::FieldType::DateTime:
        return Campo_Data;
    default:
        return vx::isNumeric(field->dataType()) ? Campo_Numerico : Campo_Texto;
    }
}

void TfrmFiltrar::Escolher_Campo(const Linha &linha)
{
    for (QWidget *w : std::initializer_list<QWidget *>{linha.entre, linha.inicial, linha.e, linha.final_, linha.texto,
                                                       linha.emBranco, linha.combo, linha.numero})
        w->setVisible(false);
    const int posicao = linha.campo->currentIndex();
    if (posicao < 0)
        return;
    const QString tipo = Retornar_Tipo_Campo(posicao, linha.combo, true);
    if (tipo == Campo_Data) {
        linha.entre->setVisible(true);
        linha.inicial->setVisible(true);
        linha.e->setVisible(true);
        linha.final_->setVisible(true);
    } else if (tipo == Campo_ComboBox) {
        linha.combo->setVisible(true);
    } else if (tipo == Campo_Numerico) {
        linha.numero->setVisible(true);
    } else {
        linha.texto->setVisible(true);
        linha.emBranco->setVisible(true);
    }
}

QString TfrmFiltrar::Condicao(const Linha &linha)
{
    const int posicao = linha.campo->currentIndex();
    const vx::Field *field = Campo(posicao);
    if (!field)
        return {};
    const QString nome = field->fieldName();
    const QString tipo = Retornar_Tipo_Campo(posicao, linha.combo, false);
    if (tipo == Campo_Data) {
        if (linha.inicial->isEmpty() || linha.final_->isEmpty())
            return {};
        return QStringLiteral("(%1 >= %2 and %1 <= %3)")
            .arg(nome, vx::sqlDateTime(QDateTime(linha.inicial->date(), QTime(0, 0))),
                 vx::sqlPeriodEnd(linha.final_->date()));
    }
    if (tipo == Campo_ComboBox) {
        if (linha.combo->isEmptyValue())
            return {};
        return QStringLiteral("(%1 = %2)").arg(nome, literalDaChave(*field, linha.combo->keyValue()));
    }
    if (tipo == Campo_Texto) {
        if (linha.emBranco->isChecked())
            return QStringLiteral("(%1 = '')").arg(nome);
        if (linha.texto->text().isEmpty())
            return {};
        return QStringLiteral("(%1 like %2)").arg(nome, vx::padraoLike(linha.texto->text()));
    }
    if (linha.numero->isEmpty())
        return {};
    return QStringLiteral("(%1 = %2)").arg(nome, vx::sqlNumber(linha.numero->value()));
}

void TfrmFiltrar::btnFiltrarClick()
{
    // Dates and numbers typed but not yet taken (the focus may still be in them).
    for (const Linha *l : {&linha1_, &linha2_})
        for (vx::DataLineEdit *edit : std::initializer_list<vx::DataLineEdit *>{l->inicial, l->final_, l->numero})
            if (!edit->commit())
                return;
    const QString condicao1 = Condicao(linha1_);
    QString conector;
    if (cbAnd_Or->currentText() == QLatin1String("E"))
        conector = QStringLiteral("And");
    else if (cbAnd_Or->currentText() == QLatin1String("OU"))
        conector = QStringLiteral("Or");
    const QString condicao2 = condicao1.isEmpty() ? QString() : Condicao(linha2_);
    const QString sql = Montar_Sentenca_SQL(Sentenca_SQL_Padrao, condicao1, conector, condicao2);
    if (Formulario_Anterior)
        Formulario_Anterior->Sentenca_SQL_Atual = sql;
    accept();
}
