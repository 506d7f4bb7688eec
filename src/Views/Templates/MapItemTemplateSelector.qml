import QtQuick
import Tovrin.Search.Controls

// The template of each kind of place of the maps tab.
TemplateSelector {
    TemplateCase { type: "OrganizationViewModel"; component: Component { MapOrganizationTemplate {} } }
    TemplateCase { type: "AddressViewModel"; component: Component { MapAddressTemplate {} } }
}
