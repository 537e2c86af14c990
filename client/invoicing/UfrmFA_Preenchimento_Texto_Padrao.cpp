/*
 * Turns the lines of a template into a form to fill in and gives back the completed text.
 * showEvent takes the lines, Montar_Formulario lays them out once through Montar_Linha, and
 * btnOkClick joins labels and typed values again. Both directions rest on Componentes_: its
 * creation order is the reading order, and the top of each widget tells which row it belongs to.
 * Moving a widget or reordering the list would therefore change the returned text.
 */
#include "client/invoicing/UfrmFA_Preenchimento_Texto_Padrao.h"

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// The form's grid: a column is 8 pixels, a line 25.
const int kPTPColuna = 8;
const int kPTPLinha = 25;

} // namespace

// Montar_Linha sets exactly one of the two pointers in each component, so the result is not null.
// The casts give both branches the same type.
QWidget *TfrmFA_Preenchimento_Texto_Padrao::TComponente_Texto::widget() const
{
    return Rotulo ? static_cast<QWidget *>(Rotulo) : static_cast<QWidget *>(Caixa);
}

TfrmFA_Preenchimento_Texto_Padrao::TfrmFA_Preenchimento_Texto_Padrao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Preenchimento_Texto_Padrao"));
    setWindowTitle(QStringLiteral("Preenchimento do Texto Padrao da NF"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no close box: "Ok" or "Cancelar"
    auto *layout = new QVBoxLayout(this);
    auto *rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("sbxTexto"));
    // The panel has no layout, so it must keep the size Montar_Formulario gives it. If the scroll
    // area resized it to the viewport, the rows beyond would be cut off instead of scrolled to.
    rolagem->setWidgetResizable(false);
    pnlTexto = new QWidget;
    pnlTexto->setObjectName(QStringLiteral("pnlTexto"));
    rolagem->setWidget(pnlTexto);
    layout->addWidget(rolagem, 1);
    mmRetorno = new QPlainTextEdit(this);
    mmRetorno->setObjectName(QStringLiteral("mmRetorno"));
    mmRetorno->setVisible(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    setMinimumWidth(vx::titleWidth(this)); // the caption whole, even for a short template
    vx::onClick(btnOk, [this] { btnOkClick(); });
    // Leaving without "Ok" returns no text.
    vx::onClick(btnCancelar, [this] {
        mmRetorno->clear();
        reject();
    });
}

// The boxes come in creation order, that is from left to right and from the top row down.
std::vector<QLineEdit *> TfrmFA_Preenchimento_Texto_Padrao::Caixas() const
{
    std::vector<QLineEdit *> caixas;
    for (const TComponente_Texto &c : Componentes_)
        if (c.Caixa)
            caixas.push_back(c.Caixa);
    return caixas;
}

void TfrmFA_Preenchimento_Texto_Padrao::Montar_Linha(const QString &Linha, int Numero_Linha)
{
    const QString texto = Linha.trimmed();
    // A line with fewer than two characters after trimming makes no component. The lines after it
    // keep their place, because the top is computed from the line number and not from the rows
    // made.
    if (texto.size() < 2)
        return;
    const int topo = kPTPLinha * Numero_Linha;
    int coluna = 1;
    bool depoisDeCaixa = false;
    for (int inicio = 0; inicio < texto.size();) {
        const bool campo = texto.at(inicio) == QLatin1Char('?');
        int fim = inicio;
        while (fim < texto.size() && (texto.at(fim) == QLatin1Char('?')) == campo)
            ++fim;
        const int n = fim - inicio;
        const bool ultimo = fim == texto.size();
        TComponente_Texto c;
        c.Numero = int(Componentes_.size()) + 1;
        QWidget *w = nullptr;
        int largura = 0;
        if (campo) {
            c.Caixa = new QLineEdit(pnlTexto);
            c.Caixa->setObjectName(QStringLiteral("edtTexto_%1").arg(c.Numero));
            c.Caixa->setFrame(false);
            // The value typed cannot be longer than the run of "?" it replaces.
            c.Caixa->setMaxLength(n);
            QPalette p = c.Caixa->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            c.Caixa->setPalette(p);
            c.Caixa->setAccessibleName(QStringLiteral("Linha %1, campo %2").arg(Numero_Linha).arg(c.Numero));
            largura = kPTPColuna * (n + 1) - 1;
            w = c.Caixa;
        } else {
            c.Rotulo = new QLabel(texto.mid(inicio, n), pnlTexto);
            c.Rotulo->setObjectName(QStringLiteral("lblTexto_%1").arg(c.Numero));
            largura = n == 1 && ultimo && depoisDeCaixa ? 2 * kPTPColuna : ultimo ? kPTPColuna * n : kPTPColuna * (n + 1);
            w = c.Rotulo;
        }
        w->setGeometry(kPTPColuna * coluna, topo, largura, w->sizeHint().height());
        w->show(); // made while the dialog is being shown
        Componentes_.push_back(c);
        depoisDeCaixa = campo;
        coluna += n + 1;
        inicio = fim;
    }
}

void TfrmFA_Preenchimento_Texto_Padrao::Montar_Formulario()
{
    // A second build would lay another set of widgets over the first and double the text collected
    // by "Ok".
    if (Montado_)
        return;
    Montado_ = true;
    for (int i = 0; i < int(Array_Texto_Padrao.size()); ++i)
        Montar_Linha(Array_Texto_Padrao[size_t(i)], i + 1);
    int largura = 0, altura = 0;
    for (const TComponente_Texto &c : Componentes_) {
        // QRect's right() and bottom() are one pixel short of the real edge, hence the + 1.
        largura = std::max(largura, c.widget()->geometry().right() + 1);
        altura = std::max(altura, c.widget()->geometry().bottom() + 1);
    }
    pnlTexto->resize(largura + kPTPColuna, altura + kPTPLinha / 2);
    // As wide as the longest line, within the screen's limits (the rest scrolls).
    resize(std::min(largura + 60, 1280), std::min(altura + 110, 800));
    // Only the first box takes the focus; a template without boxes leaves it where it was.
    for (QLineEdit *caixa : Caixas()) {
        caixa->setFocus();
        break;
    }
}

void TfrmFA_Preenchimento_Texto_Padrao::showEvent(QShowEvent *event)
{
    // Opened by name, the lines come as the property of the same name.
    if (const QVariant v = vx::takeProperty(this, "Array_Texto_Padrao"); v.isValid() && !Montado_) {
        // Fewer than twelve lines leave the rest empty, since value() returns an empty string past
        // the end; lines beyond the twelfth are ignored.
        const QStringList linhas = v.toStringList();
        for (int i = 0; i < int(Array_Texto_Padrao.size()); ++i)
            Array_Texto_Padrao[size_t(i)] = linhas.value(i);
    }
    Montar_Formulario();
    QDialog::showEvent(event);
}

void TfrmFA_Preenchimento_Texto_Padrao::btnOkClick()
{
    QStringList linhas;
    int topo = -1;
    for (const TComponente_Texto &c : Componentes_) {
        const QString parte = c.Rotulo ? c.Rotulo->text() : c.Caixa->text();
        const int y = c.widget()->geometry().top();
        if (linhas.isEmpty() || y != topo)
            linhas << parte;
        else
            linhas.last() += parte;
        topo = y;
    }
    mmRetorno->setPlainText(linhas.join(QLatin1Char('\n')));
    // Openers by name read the text from this property, so it is set before accept() ends the
    // dialog. "Cancelar" does not set it.
    setProperty("Texto_Padrao_NF", linhas);
    accept();
}

void registerWindows_UfrmFA_Preenchimento_Texto_Padrao()
{
    vx::registerWindow<TfrmFA_Preenchimento_Texto_Padrao>(QStringLiteral("TfrmFA_Preenchimento_Texto_Padrao"));
}
