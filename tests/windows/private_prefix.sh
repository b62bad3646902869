# Sourced: private_prefix TEMPLATE makes a Wine prefix of its own, copied from
# the one make_wine_prefix.sh made, and prints where. Windows' own files are
# only read: linked, not copied (the copy is 700 MB). The registry and the
# users' profiles are copied, since programs change them.
private_prefix() {
  _template=$1
  _prefix=$(mktemp -d /tmp/kfwine.XXXXXX)
  cp -al "$_template/." "$_prefix/"
  rm -rf "$_prefix/drive_c/users"
  cp -a "$_template/drive_c/users" "$_prefix/drive_c/users"
  for _reg in "$_template"/*.reg; do
    cp --remove-destination "$_reg" "$_prefix/"
  done
  echo "$_prefix"
}
